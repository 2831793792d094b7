#include "store/IronSourceObjectScript.h"

#include <utility>

#include "core/GameLogic.h"
#include "core/PlatformController.h"
#include "engine/PlayerPrefs.h"
#include "platform/RewardedAds.h"
#include "platform/Service.h"
#include "services/Analytics.h"
#include "store/AdsController.h"

namespace {
platform::RewardedAds& Network() { return platform::Service<platform::RewardedAds>::Get(); }
} // namespace

IronSourceObjectScript* IronSourceObjectScript::CreateInScene() {
    return engine::GameObject::Create("IronSourceObjectScript")->AddComponent<IronSourceObjectScript>();
}

void IronSourceObjectScript::Awake() {
    if (!ironSourceInstance.ClaimFirst(this)) Destroy(gameObject());
}

void IronSourceObjectScript::Start() {
    if (ironSourceInstance != this) return;
    GameLogic* root = GameLogic::Instance();
    if (!root) return;  // no scene clock to wait on: the network stays off
    engine::Handle<IronSourceObjectScript> self(this);
    root->StartCoroutineWithDelay([self] {
        if (IronSourceObjectScript* bridge = self.get()) bridge->InitIronSource(PlatformController::DeviceID());
    }, kInitDelaySeconds);
}

void IronSourceObjectScript::OnDestroy() { ironSourceInstance.Release(this); }

void IronSourceObjectScript::OnApplicationPause(bool paused) {
    if (enableAds) Network().SetPaused(paused);
}

void IronSourceObjectScript::InitIronSource(const std::string& uniqueUserId) {
    const std::string appKey = engine::PlayerPrefs::GetString(kAppKeySetting, kDefaultAppKey);
    if (appKey.empty()) return;
    enableAds = true;
    Network().Init(appKey, uniqueUserId, {"rewardedvideo", "offerwall"});
}

void IronSourceObjectScript::ShowRewardedVideo(const std::string& placementName) {
    // The main scene makes the bridge at its start; a scene without one gets it here, so that an
    // answer always has somebody to pair it.
    if (!ironSourceInstance) CreateInScene();
    // Answers that come after the bridge is gone have nobody to pay.
    engine::Handle<IronSourceObjectScript> bridge(ironSourceInstance.get());
    Network().ShowRewardedVideo(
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
    Analytics::LogEvent(AnalyticsEvent::Error, {{"content", std::string("IronSourceObjectScript")},
                                                {"type", std::string("Error")},
                                                {"error", "RV-Fail: " + std::to_string(code) + " : " + description}});
}
