/*
 * Turns a stock of seconds into a status effect and the badge's state. OnBoostClick opens the
 * popup, its confirm callback runs OnShowAd, and a completed video goes through OnAdSuccess to
 * AdPPSBoostReward, which adds seconds. fullRefresh is the central step: it derives the effect and
 * the badge fields from the stock and the subscriber flag, so code that changes either has to call
 * it. SetUp connects the events and starts the timer that drives OnTick.
 */
#include "abilities/BoostController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "abilities/StatusEffectController.h"
#include "abilities/ui/UIBoostPopup.h"
#include "core/TimerController.h"
#include "engine/Clock.h"
#include "mining/BiomeController.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "save/SaveSystem.h"
#include "state/GameBalance.h"
#include "state/GameDataPicks.h"
#include "store/EliteSubController.h"
#include "store/IAPController.h"
#include "tutorials/TutorialController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace {
bool Subscriber() { return EliteSubController::isSubscriber; }
const GameBalance& Balance() { return *GameBalance::gameBalance; }

// Both calls use the same source name, so the block set by OnShowAd is the one lifted later.
// Without a screen manager nothing happens.
void ClickBlock(bool on) {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
        if (on) screens->RegisterClickBlockSource(BoostController::clickBlockSource);
        else screens->UnregisterClickBlockSource(BoostController::clickBlockSource);
    }
}

// Removing first keeps a handler on an event once.
template <class Event, class Handler>
void SubscribeOnce(Event& event, const Handler& handler) {
    event.Remove(handler);
    event.Add(handler);
}

// Each handler is defined once so that Add and Remove are given the same one.
const engine::Delegate<void(AdsController::AdPlacements)> kOnSuccess(&BoostController::OnAdSuccess);
const engine::Action kOnClosed(&BoostController::KillClickBlock);
const engine::Action kOnFailed(&BoostController::AdCleanup);
const engine::Action kRefresh(&BoostController::RefreshBoostController);
const engine::Action kCheck(&BoostController::CheckForDisabled);
} // namespace

int32_t BoostController::CurrentBoostLevel() {
    const int32_t max = Balance().AdBoostMaxLevel;
    if (Subscriber()) return max;
    const int32_t stock = GameData::boostSecondsRemaining;
    if (stock < 1) return 0;
    // Rounds up, so a started reward counts as a whole level: with a reward of 3600 s, a stock of
    // 4000 s gives 1.11 and so level 2. Dividing as doubles keeps the fraction that integer
    // division would lose.
    const double levels = std::ceil(static_cast<double>(stock) / static_cast<double>(Balance().AdBoostRewardSeconds));
    // The cap of 1.0e9 keeps the cast within int32_t even if a reward of 0 makes the quotient
    // infinite. std::max(1, max) keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow.
    return std::clamp(static_cast<int32_t>(std::min(levels, 1.0e9)), 1, std::max(1, max));
}

bool BoostController::CanBoostFurther() {
    if (!TutorialController::ShouldShowPPSBoost()) return false;
    const int32_t max = Balance().AdBoostMaxLevel;
    // Below the top level another video is welcome. With a reward of 3600 s and 5 levels, the top
    // level starts at 14401 s, and the test below still accepts a stock of up to 17100 s.
    if (CurrentBoostLevel() != max) return true;
    // 900 s of margin: at the top level a video is offered only once a reward fits again.
    return static_cast<int64_t>(GameData::boostSecondsRemaining) <=
           static_cast<int64_t>(Balance().AdBoostRewardSeconds) * max - 900;
}

// Changes only the stock. The badge and the status effect keep their former values until
// fullRefresh runs.
void BoostController::UpdateTimerFromResume(engine::DateTime lastResume) {
    if (GameData::boostSecondsRemaining < 1) return;
    const engine::DateTime now = engine::Clock::UtcNow();
    // A clock that was set back counts as no time passed, and a part of a second is not charged. A
    // stock of 100 s after 30.9 s becomes 70; after 200 s it becomes 0.
    const double elapsed = now > lastResume ? std::floor((now - lastResume).TotalSeconds()) : 0.0;
    GameData::boostSecondsRemaining =
        static_cast<int32_t>(std::max(0.0, static_cast<double>(GameData::boostSecondsRemaining) - elapsed));
}

void BoostController::SetUp() {
    // SetUp can run again, for example when the scene is loaded anew, without doubling these
    // handlers.
    SubscribeOnce(SaveSystem::LoadCompletedEvent, kRefresh);
    SubscribeOnce(IAPController::SubscriberStatusChanged, kRefresh);
    SubscribeOnce(BiomeController::BiomeChange, kCheck);
    BoostImageRootShown = false;
    ShineShown = true;
    TimerController::AddStartTimer(timerName, TimerInterval, TimerInterval, false, engine::Action(&OnTick));
    fullRefresh();  // right after a cold start the badge shows the stock at once
}

void BoostController::fullRefresh() {
    // While the badge is hidden, BoostEnabled is false, so OnTick leaves the stock as it is.
    if (!TutorialController::ShouldShowPPSBoost()) {
        BoostImageRootShown = false;
        BoostEnabled = false;
        BadgeChanged.Invoke();
        return;
    }
    BoostImageRootShown = true;
    // Both effects go first, so a change of subscriber status cannot leave the old one beside the
    // new one.
    StatusEffectController::RemoveStatusEffect(StatusSource::AdViewPPSBoost);
    StatusEffectController::RemoveStatusEffect(StatusSource::AdViewPPSBoostElite);
    if (GameData::boostSecondsRemaining > 0 || Subscriber()) {
        if (Subscriber())
            StatusEffectController::SetStatusEffect(StatusSource::AdViewPPSBoostElite,
                                                    std::numeric_limits<float>::infinity(), false);
        else
            StatusEffectController::SetStatusEffect(StatusSource::AdViewPPSBoost,
                                                    static_cast<float>(GameData::boostSecondsRemaining), false);
        ShineShown = false;
        BadgeLevel = CurrentBoostLevel();
        BoostMultiplierText = "<color=yellow>x2</color>";
        BoostEnabled = true;
    } else {
        BadgeLevel = 0;
        BoostMultiplierText = "x0";
        BoostEnabled = false;
        ShineShown = true;
    }
    StatusEffectController::OnStatusEffectsChanged.Invoke();
    BadgeChanged.Invoke();
}

void BoostController::CheckForDisabled() {
    if (TutorialController::ShouldShowPPSBoost()) {
        // Refreshes only when the badge was hidden until now; a boost already on show is not
        // rebuilt at each biome change.
        if (!BoostImageRootShown) fullRefresh();
    } else {
        BoostImageRootShown = false;
        BoostEnabled = false;
        BadgeChanged.Invoke();
    }
}

void BoostController::OnTick() {
    if (!BoostEnabled || Subscriber()) return;
    // Testing for less than 1 rather than for exactly 0 also ends the boost on the next tick when
    // UpdateTimerFromResume has already emptied the stock. Ticks before that change the stock
    // alone, without a refresh.
    if (--GameData::boostSecondsRemaining < 1) fullRefresh();
}

void BoostController::OnShowAd() {
    // Clicks are blocked and the handlers connected before the ad is requested, so a failure
    // reported during the request still reaches AdCleanup and lifts the block.
    ClickBlock(true);
    SubscribeOnce(AdsController::AdCompletedEvent, kOnSuccess);
    SubscribeOnce(AdsController::AdClosedEvent, kOnClosed);
    SubscribeOnce(AdsController::AdFailedEvent, kOnFailed);
    AdsController::ShowAdForPlacement(AdsController::AdPlacements::PPSBoost);
}

// Closing lifts the click block but keeps the completion handler, so a completion that arrives
// after the close is still rewarded.
void BoostController::KillClickBlock() { ClickBlock(false); }

void BoostController::AdCleanup() {
    AdsController::AdCompletedEvent.Remove(kOnSuccess);
    AdsController::AdClosedEvent.Remove(kOnClosed);
    AdsController::AdFailedEvent.Remove(kOnFailed);
    ClickBlock(false);
}

void BoostController::OnAdSuccess(AdsController::AdPlacements placement) {
    // A completed video for another placement pays nothing here and leaves the handlers connected
    // for the awaited one.
    if (placement != AdsController::AdPlacements::PPSBoost) return;
    // Disconnecting before the reward keeps a repeated completion event from paying twice.
    AdCleanup();
    AdPPSBoostReward();
}

void BoostController::AdPPSBoostReward() {
    // Added up in 64 bits and then capped at the largest int32_t, so a very large stock stops
    // there instead of wrapping to a negative number.
    const int64_t stock = static_cast<int64_t>(GameData::boostSecondsRemaining) + Balance().AdBoostRewardSeconds;
    GameData::boostSecondsRemaining = static_cast<int32_t>(std::min<int64_t>(stock, std::numeric_limits<int32_t>::max()));
    fullRefresh();
    ShineShown = false;
    RewardArrived.Invoke();
    BadgeChanged.Invoke();
}

std::string BoostController::GetSpriteForBoostLevel(int32_t level) {
    if (level < 0) return "";
    // The highest picture is kLevelSprites - 1, so level 7 gives "UI/Boost/Level5".
    return kSpriteFolder + "Level" + std::to_string(std::min(level, kLevelSprites - 1));
}

void BoostController::OnBoostClick() {
    if (!platform::Service<platform::Reachability>::Get().IsReachable()) {
        UISimplePopup::CreatePopup("UI_POPUP/ERROR_NET_TITLE", "UI_POPUP/ERROR_NET_BODY", true);
        return;
    }
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return;
    screens->Show(UIBoostPopup::kScreenName);
    // OnShowAd is only handed over here and runs when the popup calls it. The picture follows
    // BadgeLevel, as the last fullRefresh left it.
    if (auto* popup = screens->GetScreenComponent<UIBoostPopup>())
        popup->SetupPopup([] { OnShowAd(); }, GetSpriteForBoostLevel(BadgeLevel));
}

// Resets the badge state and this class's own two events. The stock in GameData, the timer and the
// subscriptions made by SetUp are not touched.
void BoostController::ResetForTests() {
    BoostEnabled = false;
    BoostImageRootShown = false;
    ShineShown = true;
    BadgeLevel = 0;
    BoostMultiplierText = "x0";
    BadgeChanged.Clear();
    RewardArrived.Clear();
}
