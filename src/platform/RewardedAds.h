#pragma once
// The rewarded-video network with its offerwall. A video is asked for by placement; it opens, pays
// (rewarded) and closes, the last two in either order, or fails to show; each is reported once
// through the callbacks, on the main thread. The offerwall credits a currency amount. Offline (none
// installed) no video and no offerwall is ever available, and asking for one fails at once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class RewardedAds {
public:
    struct VideoCallbacks {
        std::function<void()> onOpened;
        std::function<void()> onRewarded;  // watched to the end
        std::function<void()> onClosed;
        std::function<void(int32_t code, const std::string& description)> onFailed;
    };
    struct OfferwallCallbacks {
        std::function<void(int32_t credits)> onCredited;
        std::function<void()> onClosed;
        std::function<void(const std::string& error)> onFailed;
    };

    virtual ~RewardedAds() = default;
    // Starts the network for a user with the application's key and its ad units.
    virtual void Init(const std::string& /*appKey*/, const std::string& /*userId*/,
                      const std::vector<std::string>& /*adUnits*/) {}
    // The app went to the background (true) or came back.
    virtual void SetPaused(bool /*paused*/) {}
    virtual bool IsVideoAvailable(const std::string& placement) const = 0;
    virtual void ShowRewardedVideo(const std::string& placement, VideoCallbacks callbacks) = 0;
    virtual bool IsOfferwallAvailable() const = 0;
    virtual void ShowOfferwall(OfferwallCallbacks callbacks) = 0;
    // The network's own check of its set-up, reported where the network reports it (the log here).
    virtual void ValidateIntegration();

    static RewardedAds& Offline();
};

} // namespace platform
