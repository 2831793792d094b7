/*
 * Follows one season of the seasonal boss quest, from the kill count and its bar to the countdown
 * and the runic dust payout. SetupQuest fills the row, then RefreshQuest measures the season
 * against the server clock and starts a one-second timer whose TimerTick comes back to
 * RefreshQuest when the count runs out. Both a redraw and the season's end can pay the reward, and
 * the shared flag GameData::lastSeasonalBossActive lets just one of them do so.
 */
#include "bosses/UIQuestRowSeasonalBoss.h"

#include <algorithm>

#include "backend/PFServerTime.h"
#include "bosses/BossControllerNew.h"
#include "core/Common.h"
#include "core/GameLogic.h"
#include "core/TimerController.h"
#include "engine/Enum.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "items/UIRunicRewardAnimation.h"
#include "progression/UIQuestTab.h"
#include "state/GameBalance.h"
#include "state/GameDataEvents.h"
#include "ui/GUIUtil.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UIBarFill.h"

using namespace engine;

namespace {
constexpr float kRewardScreenDelay = 5.0f;

// Without a screen manager nothing appears, but the dust has been awarded by then.
void ShowRunicReward(int32_t amount) {
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) return;
    manager->Show(UIRunicRewardAnimation::PrefabScreenName);
    if (auto* reward = manager->GetScreenComponent<UIRunicRewardAnimation>()) reward->SetRunicCount(amount);
}
} // namespace

void UIQuestRowSeasonalBoss::OnEnable() {
    if (GameObject* title = RareTitle.get()) title->SetActive(true);
}

void UIQuestRowSeasonalBoss::OnDisable() {
    if (GameObject* title = RareTitle.get()) title->SetActive(false);
}

// The server time event and the timer are static and outlive the row; a handler left behind would
// be called on a destroyed object.
void UIQuestRowSeasonalBoss::OnDestroy() {
    PFServerTime::OnPFServerTimeUpdated.Remove(Action(this, &UIQuestRowSeasonalBoss::RefreshQuest));
    TimerController::UnsubscribeToTimer(kTimerName, Action(this, &UIQuestRowSeasonalBoss::TimerTick));
}

void UIQuestRowSeasonalBoss::SetupQuest(BossType b) {
    boss = b;
    const std::string name(EnumName(b));
    if (const auto data = BossControllerNew::GetBossData(b))
        if (Image* icon = questIcon.get()) {
            icon->sprite = data->BossIcon;
            if (!icon->sprite.empty()) icon->color = engine::Color::White();
        }
    // For Bunny the term is "BOSS/Bunny_QUESTNAME", and the fallback title reads "Bunny battles:".
    const std::string term = "BOSS/" + name + "_QUESTNAME";
    std::string translated;
    Localize* title = titleLoc.get();
    if (LocalizationManager::TryGetTranslation(term, translated) && !translated.empty()) {
        if (title) title->SetTerm(term);
    } else {
        // Without a term of its own the title names the boss; the localiser lets go of the text
        // (the common empty term would write "Empty" over it).
        if (title) title->SetTerm("");
        if (Text* text = titleText.get()) text->text = name + " battles:";
    }
    rewardCountFromGB = GameBalance::gameBalance->SeasonalBossQuestReward;
    if (GameObject* reward = RewardRoot.get()) reward->SetActive(rewardCountFromGB >= 1);
    if (rewardCountFromGB >= 1)
        if (Text* count = rewardCount.get()) count->text = std::to_string(rewardCountFromGB);
    // The reward count has to be read before this, since an ended season may pay it at once.
    RefreshQuest();
    // No end can be worked out before the server's first answer, so the text stays blank until a
    // tick writes it.
    if (!PFServerTime::TimeInitalized)
        if (Text* expire = expireTimeText.get()) expire->text.clear();
    initalized = true;
    UpdateView();
}

// With 4 kills of 10 the bar stands at 0.4 and the text reads "4 / 10". Reaching the target takes
// the completed branch on every later redraw too, which is why RewardQuest has to bear repeated
// calls.
void UIQuestRowSeasonalBoss::UpdateView() {
    UIQuestRow::UpdateView();
    const int32_t k = GameData::BossSeasonKills, q = GameBalance::gameBalance->SeasonalBossKillQuest;
    if (k < q) {
        if (UIBarFill* bar = progressBar.get()) bar->SetBarFillPercent(q > 0 ? static_cast<float>(k) / static_cast<float>(q) : 1.0f);
        if (Text* text = progressText.get()) text->text = std::to_string(k) + " / " + std::to_string(q);
        return;
    }
    if (UIBarFill* bar = progressBar.get()) bar->SetBarFillPercent(1);
    if (Text* text = progressText.get()) text->text = LocalizationManager::GetTranslation("UI_MENUS/QUESTS_COMPLETED");
    if (GameObject* done = rewardCollectedIndicator.get()) done->SetActive(true);
    RewardQuest();
}

void UIQuestRowSeasonalBoss::RewardQuest() {
    if (!GameData::lastSeasonalBossActive) return;
    GameData::lastSeasonalBossActive = false;  // once per season
    // The delayed call keeps its own copy of the amount and runs on GameLogic, so the row may be
    // gone before the screen opens.
    const int32_t amount = rewardCountFromGB;
    RunicDust::Award(amount, RunicDust::RunicRewardOrigins::SeasonalBossQuest);
    if (GameLogic* host = GameLogic::Instance()) host->StartCoroutineWithDelay([amount] { ShowRunicReward(amount); }, kRewardScreenDelay);
}

namespace {
// The server's time now: its last answer moved on by the time since. The last answer alone would
// put the end as far off as it was then, and the countdown would start again from there.
int64_t ServerNow() { return Brelvox::Common::ToUnixTime(PFServerTime::CurrentEstimatedServerDateTime()); }
} // namespace

bool UIQuestRowSeasonalBoss::SeasonOver() { return PFServerTime::TimeInitalized && GameData::lastBossSeasonEndTime < ServerNow(); }

void UIQuestRowSeasonalBoss::RefreshQuest() {
    const Action refresh(this, &UIQuestRowSeasonalBoss::RefreshQuest);
    // Until the clock is known this method waits for the time event and runs again from it;
    // removing first keeps that to one subscription.
    PFServerTime::OnPFServerTimeUpdated.Remove(refresh);
    if (!PFServerTime::TimeInitalized) {
        PFServerTime::OnPFServerTimeUpdated.Add(refresh);
        return;
    }
    const int64_t now = ServerNow();
    if (GameData::lastBossSeasonEndTime < now) {
        // A quest completed before the season ended is still paid, even when the row is first
        // drawn afterwards.
        if (GameData::BossSeasonKills >= GameBalance::gameBalance->SeasonalBossKillQuest) {
            // Read again here because this may run before SetupQuest has filled the field.
            rewardCountFromGB = GameBalance::gameBalance->SeasonalBossQuestReward;
            RewardQuest();
        }
        GameData::lastSeasonalBossActive = false;
        TimerController::UnsubscribeToTimer(kTimerName, Action(this, &UIQuestRowSeasonalBoss::TimerTick));
        if (UIQuestTab* tab = UIQuestTab::Instance.get()) tab->UpdateSeasonalBossQuest();
        // The chest panel's copy of the row goes with the tab's.
        gameObject()->SetActive(false);
        return;
    }
    // With the end equal to now the count starts at 2 and goes 1, 0, -1, so the next refresh finds
    // the clock past the end.
    secondsRemaining = std::max<int64_t>(2, GameData::lastBossSeasonEndTime - now);
    const Action tick(this, &UIQuestRowSeasonalBoss::TimerTick);
    // A refresh may find the timer still running; a second tick subscription would count two
    // seconds off for each one.
    TimerController::StopAndUnsubscribe(kTimerName, tick);
    TimerController::AddStartTimer(kTimerName, 1.0f, 1.0f, true, tick);
}

// The clamp holds the shown value at 0 when the count reaches -1. That same tick calls
// RefreshQuest, which either closes the season or sets the count anew.
void UIQuestRowSeasonalBoss::TimerTick() {
    --secondsRemaining;
    if (Text* expire = expireTimeText.get())
        expire->text = GUIUtil::SecondsToMinutesPrettyString(static_cast<int32_t>(std::clamp<int64_t>(secondsRemaining, 0, INT32_MAX)));
    if (secondsRemaining < 0) RefreshQuest();
}
