// Sections: the bars, reading the boards, drawing the answers.
#include "events/LeaderboardHelper.h"

#include <algorithm>

#include "backend/PFUserData.h"
#include "core/Common.h"
#include "engine/Clock.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "events/EventTeamConfigAsset.h"
#include "events/TeamManager.h"
#include "ui/widgets/UITextCountdownHelper.h"

using namespace engine;

// ---- the bars ----

void TeamProgressBar::Start() {
    if (Image* fill = ProgressBarImage.get()) fill->fillAmount = 0;
}

// Each call restarts the animation from empty. The running tween is cancelled first, as otherwise
// two tweens would write the same fill amount.
void TeamProgressBar::UpdateProgress(float progressToUpdate) {
    Image* fill = ProgressBarImage.get();
    if (!fill) return;
    if (tween_) Tween::Cancel(tween_);
    fill->fillAmount = 0;
    // The tween outlives this call, so it holds a handle and looks the image up at each step
    // instead of keeping the raw pointer.
    Handle<Image> h(fill);
    tween_ = Tween::Value(gameObject(), 0, progressToUpdate, kFillSeconds)
                 .setOnUpdate([h](float v) {
                     if (Image* i = h.get()) i->fillAmount = v;
                 })
                 .id();
}

// ---- reading the boards ----

void LeaderboardHelper::Start() {
    // No star shows until an answer has been matched with the player's team.
    for (UILeaderboardHolder& holder : LeaderboardHolders)
        for (const Handle<TeamProgressBar>& bar : holder.TeamProgressBars)
            if (TeamProgressBar* b = bar.get())
                if (GameObject* star = b->TeamStar.get()) star->SetActive(false);
    StartCoroutine(Refresh());
}

// Waits before it reads, so the first read from here comes 60 seconds after Start; an earlier one
// needs a direct call of UpdateStats.
Routine LeaderboardHelper::Refresh() {
    for (;;) {
        co_await WaitForSeconds{kRefreshSeconds};
        UpdateStats();
    }
}

// Queues indices and leaves the sending to one routine. A call made while that routine runs only
// lengthens its queue; requesting_ keeps a second routine from draining the same queue.
void LeaderboardHelper::UpdateStats() {
    for (size_t i = 0; i < LeaderboardHolders.size(); ++i) CurrentQueue.push_back(i);
    if (!requesting_) StartCoroutine(Requests());
}

Routine LeaderboardHelper::Requests() {
    requesting_ = true;
    while (!CurrentQueue.empty()) {
        // An answer still out gets one frame more, no longer: one request a frame at most.
        if (IsRequestInProgress) co_await NextFrame{};
        // Raised before the request goes out, because an answer delivered inside the call lowers
        // it again; raised afterwards, it would stay up with nothing pending.
        IsRequestInProgress = true;
        const size_t holder = CurrentQueue.front();
        CurrentQueue.pop_front();
        Request(holder);
    }
    requesting_ = false;
}

// Sends the read for one holder and routes the answer to the matching draw method. The callbacks
// hold a handle and an index, not pointers, and check both again, since the component or its
// holders may have changed by the time the answer comes.
void LeaderboardHelper::Request(size_t index) {
    if (index >= LeaderboardHolders.size()) return;
    const UILeaderboardHolder& holder = LeaderboardHolders[index];
    Handle<LeaderboardHelper> self(this);
    if (holder.LeaderboardRequestType == LeaderboardRequestType::GetLeaderboardAroundPlayer) {
        PFUserData::GetLeaderboardAroundPlayer(holder.LeaderboardID, 1, false, [self, index](const Board& result) {
            LeaderboardHelper* h = self.get();
            if (!h || index >= h->LeaderboardHolders.size()) return;
            // Kept before drawing so that RedrawHeld can draw again without a request. One answer
            // is held per request type, and a later one replaces it.
            h->lastResultPersonalData = result;
            h->UpdatePersonalRankWithResult(result, h->LeaderboardHolders[index]);
            h->IsRequestInProgress = false;
        });
    } else {
        PFUserData::GetLeaderboard(holder.LeaderboardID, 0, kTopEntries, false, [self, index](const Board& result) {
            LeaderboardHelper* h = self.get();
            if (!h || index >= h->LeaderboardHolders.size()) return;
            h->lastResultProgressBarData = result;
            h->UpdateProgressBarLeaderboardEntriesWithResult(result, h->LeaderboardHolders[index]);
            h->IsRequestInProgress = false;
        });
    }
}

// ---- drawing the answers ----

void LeaderboardHelper::UpdatePersonalRankWithResult(const Board& result, UILeaderboardHolder& holder) {
    // An empty answer leaves the old texts standing.
    if (result.entries.empty()) return;
    const platform::Backend::LeaderboardEntry& mine = result.entries.front();
    // Positions count from 0, so position 0 is shown as 1. The sum is made in 64 bits so that the
    // largest position cannot overflow.
    if (Text* rank = holder.RankText.get()) rank->text = std::to_string(int64_t{mine.position} + 1);
    if (Text* value = holder.ValueText.get()) value->text = std::to_string(mine.statValue);
}

// Links bars to entries in steps: the bar's TeamID finds the team, the team gives its account for
// this environment, and the account is looked for among the entries. A bar without a match keeps
// its fill, text and star as they were.
void LeaderboardHelper::UpdateProgressBarLeaderboardEntriesWithResult(const Board& result, UILeaderboardHolder& holder) {
    if (result.entries.empty()) return;
    const EventTeamConfigAsset* teams = EventTeamConfigAsset::Instance();
    const int32_t mine = TeamManager::TeamSelectedSaveData.lastTeamSelected;
    struct Found {
        TeamProgressBar* bar;
        int64_t value;
    };
    std::vector<Found> found;
    int64_t sum = 0;
    for (const Handle<TeamProgressBar>& handle : holder.TeamProgressBars) {
        TeamProgressBar* bar = handle.get();
        const TeamDefinition* team = bar && teams ? teams->GetTeamForID(bar->TeamID) : nullptr;
        if (!team) continue;
        const std::string account = team->GetPlayerIDForEnvironment();
        for (const platform::Backend::LeaderboardEntry& e : result.entries) {
            if (e.playerId != account) continue;
            // Only entries matched to a bar count, so the shares are of the shown teams' sum, not
            // of the whole board. Totals of 300 and 100 fill the bars to 0.75 and 0.25.
            sum += e.statValue;
            found.push_back({bar, e.statValue});
            if (GameObject* star = bar->TeamStar.get()) star->SetActive(bar->TeamID == mine);
        }
    }
    // Highest first; equal totals keep the bars' own order.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.value > b.value; });
    for (size_t k = 0; k < found.size(); ++k) {
        TeamProgressBar* bar = found[k].bar;
        // Placing the bars in rising order matters: those already placed sit in front of index k
        // and are not shifted by the next one.
        bar->transform()->SetSiblingIndex(static_cast<int>(k));
        // Nothing given yet anywhere: every bar stays empty.
        bar->UpdateProgress(sum > 0 ? static_cast<float>(static_cast<double>(found[k].value) / static_cast<double>(sum)) : 0.0f);
        if (Text* value = bar->ValueText.get()) value->text = std::to_string(found[k].value);
    }
    if (UITextCountdownHelper* countdown = holder.TimeRemainingComponent.get(); countdown && result.nextReset) {
        // The reset is a time of the server's clock; the countdown runs on the device's.
        const int64_t skew = EventController::NowUnix() - Brelvox::Common::ToUnixTime(Clock::UtcNow());
        // With the server at 1000 and the device at 940 the skew is 60; a reset at 1600 becomes
        // 1540 on the device, 600 seconds ahead on both clocks.
        countdown->SetTimeRemaining(Brelvox::Common::FromUnixTime(*result.nextReset - skew));
        if (!countdown->gameObject()->activeSelf()) countdown->gameObject()->SetActive(true);
    }
}

void LeaderboardHelper::RedrawHeld(LeaderboardRequestType type) {
    const std::optional<Board>& held =
        type == LeaderboardRequestType::GetLeaderboard ? lastResultProgressBarData : lastResultPersonalData;
    if (!held) return;
    // A copy, so that all holders are drawn from the same answer even if the held one is replaced
    // during the loop.
    const Board copy = *held;
    for (UILeaderboardHolder& holder : LeaderboardHolders) {
        if (holder.LeaderboardRequestType != type) continue;
        if (type == LeaderboardRequestType::GetLeaderboard) UpdateProgressBarLeaderboardEntriesWithResult(copy, holder);
        else UpdatePersonalRankWithResult(copy, holder);
    }
}
