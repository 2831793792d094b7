#pragma once
// The scene's bridge to the rewarded-video network: starts it five seconds into the scene with the
// device id, passes the app's pause state on, and turns the network's answers into AdsController
// calls. The network reports a video's reward and its close separately, in either order; a reward
// is paid only once both have come. One lives in the main scene; a later copy removes itself.
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/SingleInstance.h"

class IronSourceObjectScript : public engine::Component {
public:
    static inline engine::SingleInstance<IronSourceObjectScript> ironSourceInstance;

    bool enableAds = false;       // the network was started
    bool AdClosed = false;        // closed, its reward not come yet
    bool AdPendingReward = false; // rewarded, its close not come yet
    std::string AdPendingPlacementName;

    // The setting that holds the network's application key, and the key when it is not set.
    static constexpr const char* kAppKeySetting = "AdNetworkAppKey";
    static constexpr const char* kDefaultAppKey = "c7a1f60b";
    static constexpr float kInitDelaySeconds = 5.0f;

    static IronSourceObjectScript* CreateInScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Starts the network for the user; an empty application key leaves ads off.
    void InitIronSource(const std::string& uniqueUserId);

    // Asks the network for a video; its answers come back to the live bridge (made here when the
    // scene has none).
    static void ShowRewardedVideo(const std::string& placementName);

    // The network's answers.
    void RewardedVideoOnAdOpenedEvent();
    void RewardedVideoOnAdClosedEvent();
    void RewardedVideoOnAdRewardedEvent(const std::string& placementName);
    void RewardedVideoOnAdShowFailedEvent(int32_t code, const std::string& description);
};
