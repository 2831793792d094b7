// The ad network's bridge. Sections: the bridge; rewarded videos; the offerwall.
#include "store/IronSourceObjectScript.h"

#include <charconv>
#include <utility>

#include "core/GameLogic.h"
#include "core/PlatformController.h"
#include "core/TimerController.h"
#include "engine/PlayerPrefs.h"
#include "items/RunicDust.h"
#include "items/UIRunicRewardAnimation.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "progression/RecordsController.h"
#include "save/SaveSystem.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "store/AdsController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace {
// Connects the game to the ad network, turning its video and offerwall answers into AdsController
// calls and runic awards. OnEnable registers the offerwall callbacks, and Start schedules
// InitIronSource after a delay; both act only for the instance that claimed the single slot in
// Awake. A video's reward and close are paired through flags on the bridge, whichever comes first.
// Offerwall credits are asked for by a repeating timer and pass through checks against the saved
// records before they are paid. The offerwall flags are class-level, so they outlive any one
// bridge.
platform::RewardedAds& AdNetwork() { return platform::Service<platform::RewardedAds>::Get(); }
bool AdNetworkReachable() { return platform::Service<platform::Reachability>::Get().IsReachable(); }

void LogAdBridgeError(const std::string& error) {
    Analytics::LogEvent(AnalyticsEvent::Error, {{"content", std::string("IronSourceObjectScript")},
                                                {"type", std::string("Error")},
                                                {"error", error}});
}

// The offerwall's answers go to the live bridge; without one they are dropped.
template <class... Args>
auto ToAdBridge(void (IronSourceObjectScript::*handler)(Args...)) {
    // Captures only the handler and looks the bridge up on each call, so a listener registered by
    // one bridge still reaches its successor in a later scene.
    return [handler](Args... args) {
        if (IronSourceObjectScript* bridge = IronSourceObjectScript::ironSourceInstance.get()) (bridge->*handler)(args...);
    };
}

// The timer outlives the bridges of earlier scenes: it asks whichever is live.
void CheckCreditsOfLiveAdBridge() {
    if (IronSourceObjectScript* bridge = IronSourceObjectScript::ironSourceInstance.get()) bridge->CheckOfferwallCredits();
}
} // namespace

// ---- the bridge ----

IronSourceObjectScript* IronSourceObjectScript::CreateInScene() {
    return engine::GameObject::Create("IronSourceObjectScript")->AddComponent<IronSourceObjectScript>();
}

void IronSourceObjectScript::Awake() {
    // The copy is destroyed but may still receive OnEnable and Start, which is why both test the
    // slot again before they register anything.
    if (!ironSourceInstance.ClaimFirst(this)) Destroy(gameObject());
}

void IronSourceObjectScript::OnEnable() {
    if (ironSourceInstance != this) return;
    AdNetwork().SetOfferwallListener({.onAvailabilityChanged = ToAdBridge(&IronSourceObjectScript::OnOfferwallAvailable),
                                    .onOpened = ToAdBridge(&IronSourceObjectScript::OnOfferwallOpened),
                                    .onShowFailed = ToAdBridge(&IronSourceObjectScript::OnOfferwallShowFailed),
                                    .onCredited = ToAdBridge(&IronSourceObjectScript::OnOfferwallAdCredited),
                                    .onCreditsCheckFailed = ToAdBridge(&IronSourceObjectScript::OnGetOfferwallCreditsFailed),
                                    .onClosed = ToAdBridge(&IronSourceObjectScript::OnOfferwallClosed)});
}

void IronSourceObjectScript::Start() {
    if (ironSourceInstance != this) return;
    // Bound to this object, so it has to be taken off again in OnDestroy; a load completing later
    // would otherwise call into a destroyed bridge.
    const engine::Action loaded(this, &IronSourceObjectScript::CheckOnLoadedData);
    SaveSystem::LoadCompletedEvent.Remove(loaded);
    SaveSystem::LoadCompletedEvent.Add(loaded);
    // The main scene comes after the start-up load: that load is looked at here.
    CheckOnLoadedData();
    GameLogic* root = GameLogic::Instance();
    if (!root) return;  // no scene clock to wait on: the network stays off
    // The scene can end during the delay. The handle yields null once the bridge has gone, where a
    // captured raw pointer would dangle.
    engine::Handle<IronSourceObjectScript> self(this);
    root->StartCoroutineWithDelay([self] {
        if (IronSourceObjectScript* bridge = self.get()) bridge->InitIronSource(PlatformController::DeviceID());
    }, kInitDelaySeconds);
}

void IronSourceObjectScript::OnDestroy() {
    SaveSystem::LoadCompletedEvent.Remove(engine::Action(this, &IronSourceObjectScript::CheckOnLoadedData));
    ironSourceInstance.Release(this);
}

void IronSourceObjectScript::OnApplicationPause(bool paused) {
    // Until InitIronSource has run there is no started network to pause, so earlier changes are
    // not passed on.
    if (enableAds) AdNetwork().SetPaused(paused);
}

void IronSourceObjectScript::InitIronSource(const std::string& uniqueUserId) {
    const std::string appKey = engine::PlayerPrefs::GetString(kAppKeySetting, kDefaultAppKey);
    // Leaving before enableAds is set keeps pause reports back as well, so the network is not
    // touched by either call.
    if (appKey.empty()) return;
    enableAds = true;
    AdNetwork().Init(appKey, uniqueUserId, {"rewardedvideo", "offerwall"});
}

// ---- rewarded videos ----

void IronSourceObjectScript::ShowRewardedVideo(const std::string& placementName) {
    // The main scene makes the bridge at its start; a scene without one gets it here, so that an
    // answer always has somebody to pair it.
    if (!ironSourceInstance) CreateInScene();
    // Answers that come after the bridge is gone have nobody to pay.
    engine::Handle<IronSourceObjectScript> bridge(ironSourceInstance.get());
    // The callbacks own copies of the handle and the placement name, because they may run long
    // after this function and its argument are gone.
    AdNetwork().ShowRewardedVideo(
        placementName,
        {.onOpened = [bridge] { if (auto* b = bridge.get()) b->RewardedVideoOnAdOpenedEvent(); },
         .onRewarded = [bridge, placementName] { if (auto* b = bridge.get()) b->RewardedVideoOnAdRewardedEvent(placementName); },
         .onClosed = [bridge] { if (auto* b = bridge.get()) b->RewardedVideoOnAdClosedEvent(); },
         .onFailed = [bridge](int32_t code, const std::string& description) {
             if (auto* b = bridge.get()) b->RewardedVideoOnAdShowFailedEvent(code, description);
         }});
}

void IronSourceObjectScript::RewardedVideoOnAdOpenedEvent() { AdsController::AdOpenedEventOccurred(); }

void IronSourceObjectScript::RewardedVideoOnAdClosedEvent() {
    GameLogic::MultiPassScreenOrientationCheck();
    // If the reward came first, it is waiting here and is paid now; if not, AdClosed records the
    // close for the reward to find. The flags are reset before AdsController is called, and the
    // name is cleared only after it has been passed on.
    if (AdPendingReward) {
        AdClosed = false;
        AdPendingReward = false;
        AdsController::AdCompleteSuccess(AdPendingPlacementName);
        AdPendingPlacementName.clear();
    } else {
        AdClosed = true;
    }
    AdsController::AdClosedEventOccured();
}

void IronSourceObjectScript::RewardedVideoOnAdRewardedEvent(const std::string& placementName) {
    // The mirror of the close handler. With the close already recorded, the reward is paid at once
    // under the name given here; otherwise the name is stored, since the close event does not
    // carry one.
    if (AdClosed) {
        AdClosed = false;
        AdPendingReward = false;
        AdPendingPlacementName.clear();
        AdsController::AdCompleteSuccess(placementName);
    } else {
        AdPendingPlacementName = placementName;
        AdPendingReward = true;
    }
}

void IronSourceObjectScript::RewardedVideoOnAdShowFailedEvent(int32_t code, const std::string& description) {
    AdsController::AdFailedEventOccured();
    LogAdBridgeError("RV-Fail: " + std::to_string(code) + " : " + description);
}

// ---- the offerwall ----

bool IronSourceObjectScript::IsOfferwallEnabled() {
    // The limit is inclusive: exactly 100 blocks qualifies, matching CheckOnLoadedData, which
    // treats only counts below 100 as new. The bridge is tested first, so without one the other
    // conditions are not looked at.
    return ironSourceInstance && RecordsController::GetDoubleRecord(Record::LifetimeBlocks) >= kOfferwallBlocks &&
           isOfferwallEligible && GameBalance::gameBalance->offerwallOverride && isOfferwallAvailable;
}

void IronSourceObjectScript::ShowOfferwall() {
    // Comes before the enabled test, so a player without a connection gets an explanation even
    // when the offerwall would not have opened.
    if (!AdNetworkReachable()) {
        UISimplePopup::CreatePopup("UI_POPUP/ERROR_NET_TITLE", "UI_POPUP/OFFERWALL_ERROR_OPEN", true);
        return;
    }
    if (!IsOfferwallEnabled()) return;
    // What the network reports from now on may be this run's own tasks: none is ignored any more.
    isFreshLaunchOfferwall = false;
    AdNetwork().ShowOfferwall();
}

void IronSourceObjectScript::CheckOnLoadedData() {
    // Only ever raises the flag. A load with 100 blocks or more leaves it as it was; opening the
    // offerwall or receiving a credit report is what lowers it.
    if (RecordsController::GetDoubleRecord(Record::LifetimeBlocks) < kOfferwallBlocks) isFreshLaunchOfferwall = true;
}

void IronSourceObjectScript::CheckOfferwallCredits() {
    if (AdNetworkReachable()) AdNetwork().GetOfferwallCredits();
}

void IronSourceObjectScript::OnOfferwallAvailable(bool available) {
    isOfferwallAvailable = available;
    // The network may report availability many times, and each new bridge hears it too. The
    // class-level flag lets the timer be added once, and losing availability later does not stop
    // it.
    if (!available || offerwallPerodicCheckInvoked) return;
    TimerController::AddStartTimer(kCreditCheckTimer, 0.0f, kCreditCheckSeconds, true, engine::Action(&CheckCreditsOfLiveAdBridge));
    offerwallPerodicCheckInvoked = true;
}

void IronSourceObjectScript::OnOfferwallOpened() {
    Analytics::LogEvent(AnalyticsEvent::OfferwallEvent, {{"content", std::string("Open")}});
}

void IronSourceObjectScript::OnOfferwallShowFailed(const std::string& error) { LogAdBridgeError(error); }

int32_t IronSourceObjectScript::ParseCredits(const platform::RewardedAds::CreditInfo& info, const std::string& key) {
    const auto it = info.find(key);
    if (it == info.end()) return 0;
    const std::string& text = it->second;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits 32 bits: "25" gives 25, while "25x", " 25", "+25",
    // an empty text and "3000000000" all give 0. A minus sign is accepted, so callers must still
    // check the range.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void IronSourceObjectScript::OnOfferwallAdCredited(const platform::RewardedAds::CreditInfo& info) {
    if (isFreshLaunchOfferwall) {
        isFreshLaunchOfferwall = false;
        return;
    }
    const int32_t credits = ParseCredits(info, "credits");
    const int32_t total = ParseCredits(info, "totalCredits");
    // Tests for the key and not the value, since ParseCredits gives 0 for a missing total too.
    // With 50 stored, a report of 20 credits and total 70 stores 70 and pays 20; the same report
    // again stops at the comparison.
    if (info.count("totalCredits")) {
        // A total reported before was paid then: the network may report one more than once.
        if (total == RecordsController::GetIntRecord(Record::RunicOfferwallLastTotal)) return;
        if (total > 0) RecordsController::SetRecord(Record::RunicOfferwallLastTotal, total);
    }
    // Placed after the total is stored, so a report with a new total but no new credits still
    // moves the stored total forward without paying.
    if (credits < 1) return;
    // A second check for a report whose credits are the entire total, useful when the stored total
    // does not match. With 50 already recorded as offerwall runic, credits 50 and total 50 are the
    // same earnings again; a first report of 50 finds 0 recorded and is paid.
    if (RecordsController::GetIntRecord(Record::RunicFromOfferwall) == credits && credits == total) return;
    RunicDust::Award(credits, RunicDust::RunicRewardOrigins::Offerwall);
    // Decides only whether the reward screen appears; the runic has been awarded above either way.
    if (RecordsController::GetDoubleRecord(Record::LifetimeBlocks) >= kOfferwallBlocks)
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
            screens->Show(UIRunicRewardAnimation::PrefabScreenName);
            if (auto* shown = screens->GetScreenComponent<UIRunicRewardAnimation>()) shown->SetRunicCount(credits);
        }
    Analytics::LogEvent(AnalyticsEvent::OfferwallEvent,
                        {{"content", std::string("Success")}, {"value", credits}, {"extra", total}});
    // Counted before the save below, so the written save holds the award, the stored total and
    // this count together.
    RecordsController::IncrementRecord(Record::OfferwallCompletions);
    // The network reports credits once: saved at once, they survive a kill before the next save.
    SaveSystem::SaveNow();
}

void IronSourceObjectScript::OnGetOfferwallCreditsFailed(int32_t code, const std::string& description) {
    LogAdBridgeError("OW-Check: " + std::to_string(code) + " : " + description);
}

void IronSourceObjectScript::OnOfferwallClosed() { GameLogic::MultiPassScreenOrientationCheck(); }

void IronSourceObjectScript::ResetOfferwallForTests() {
    // Puts the class-level offerwall flags back to their declared defaults. The video flags are
    // members of a bridge and start fresh with each new one.
    isOfferwallAvailable = false;
    isOfferwallEligible = true;
    offerwallPerodicCheckInvoked = false;
    isFreshLaunchOfferwall = false;
}
