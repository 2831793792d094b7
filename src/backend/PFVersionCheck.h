#pragma once
// The start-up check: once a session exists the server function "VersionCheck" tells the game
// what it must know before the main scene opens (a linked custom id, the server's copy of the
// save, the rating switch, the server's clock, the event, boss and featured-pickaxe payloads, the
// offerwall and a newer version of the game). Every way the check ends loads the main scene;
// what must wait for the main scene runs when it starts (and again at every later start, on the
// values stored then). Main thread only.
#include <string>

#include "platform/Backend.h"

class PFVersionCheck {
public:
    static constexpr const char* kPlatform = "android";
    static constexpr const char* kLinkedCustomId = "LinkedCustomID";
    static constexpr const char* kLoadData = "LoadData";
    static constexpr const char* kRateDisabled = "rateDisabled";
    static constexpr const char* kUnixTime = "unixtime";
    static constexpr const char* kEventPayload = "EventPayload";
    static constexpr const char* kBossData = "BossData";
    static constexpr const char* kPickaxeData = "PickaxeData";
    static constexpr const char* kOfferwallAvailable = "OfferwallAvailable";
    static constexpr const char* kUpdateAvailable = "UpdateAvailable";
    static constexpr const char* kForceList = "force-list";
    static constexpr const char* kLatest = "latest";
    static constexpr const char* kLatestText = "latest-text";

    // The server's copy was loaded without asking the player (the daily reward then waits).
    static inline bool autoCloudLoaded = false;

    static void ExecuteCheck(bool retryCall);
    static void OnVersionCheckResult(const platform::Backend::FunctionResult& result);
    // Queues the update notice behind the legacy popup shown, unless one is shown already.
    static void ShowVersionPopup(bool required, const std::string& version, const std::string& description);
    static void ClearVersionPopup();

    static void ResetForTests();

private:
    static void Send(bool retryCall);
    static void ShowStoredVersionPopup();
    static void SetupStoredPickaxeFeature();
    static inline int relogins_ = 0;  // re-logins asked for by "LinkedCustomID" since the check began
    static inline std::string latest_, latestText_;
};
