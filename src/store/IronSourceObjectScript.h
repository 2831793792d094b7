#pragma once
// The scene's bridge to the rewarded-video network: starts it five seconds into the scene with the
// device id, passes the app's pause state on, and turns the network's answers into AdsController
// calls. The network reports a video's reward and its close separately, in either order; a reward
// is paid only once both have come. One lives in the main scene; a later copy removes itself.
//
// It also hosts the offerwall: shown to an eligible player past the first 100 blocks while the
// balance's switch is on and the network offers it, its credits collected every five minutes
// (from the first "available" report on) and when the network reports them, each new running total
// paid once as runic.
#include <cstdint>
#include <string>

#include "platform/RewardedAds.h"

#include "engine/Object.h"
#include "engine/SingleInstance.h"

class IronSourceObjectScript : public engine::Component {
public:
    static inline engine::SingleInstance<IronSourceObjectScript> ironSourceInstance;

    // ---- the offerwall ----
    static inline bool isOfferwallAvailable = false;  // the network can show it
    static inline bool isOfferwallEligible = true;    // the server lets this player in (saved)
    static inline bool offerwallPerodicCheckInvoked = false;
    // Loaded with fewer than 100 lifetime blocks: the next credit report is ignored once, unless
    // the player has opened the offerwall since.
    static inline bool isFreshLaunchOfferwall = false;
    static constexpr const char* kCreditCheckTimer = "CheckOfferwallCredits";
    static constexpr float kCreditCheckSeconds = 300.0f;
    static constexpr double kOfferwallBlocks = 100.0;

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
    void OnEnable() override;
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

    // The bridge exists, the player has mined 100 blocks, is eligible, the balance's switch is on
    // and the network offers the offerwall.
    static bool IsOfferwallEnabled();
    // Without a network connection the error popup; otherwise, when enabled, the offerwall.
    static void ShowOfferwall();
    static void SetOfferwallEligibility(bool eligible) { isOfferwallEligible = eligible; }
    // At each completed load: a player below 100 lifetime blocks ignores the next credit report.
    void CheckOnLoadedData();
    // Asks the network for the credits earned, when the device has a network connection.
    void CheckOfferwallCredits();

    // The network's offerwall answers.
    void OnOfferwallAvailable(bool available);
    void OnOfferwallOpened();
    void OnOfferwallShowFailed(const std::string& error);
    // "credits" (new) and "totalCredits" (running total) as texts; each total is paid once.
    void OnOfferwallAdCredited(const platform::RewardedAds::CreditInfo& info);
    void OnGetOfferwallCreditsFailed(int32_t code, const std::string& description);
    void OnOfferwallClosed();

    // A credit text as a whole number: 0 when it is absent or not a whole number.
    static int32_t ParseCredits(const platform::RewardedAds::CreditInfo& info, const std::string& key);

    static void ResetOfferwallForTests();
};
