#pragma once
// The rewarded-video network with its offerwall. A video is asked for by placement; it pays
// (rewarded), closes or fails, each reported once through the callbacks, on the main thread. The
// offerwall credits a currency amount. Offline (none installed) no video and no offerwall is ever
// available, and asking for one fails at once.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class RewardedAds {
public:
    struct VideoCallbacks {
        std::function<void()> onRewarded;  // watched to the end; onClosed follows
        std::function<void()> onClosed;
        std::function<void(const std::string& error)> onFailed;
    };
    struct OfferwallCallbacks {
        std::function<void(int32_t credits)> onCredited;
        std::function<void()> onClosed;
        std::function<void(const std::string& error)> onFailed;
    };

    virtual ~RewardedAds() = default;
    virtual bool IsVideoAvailable(const std::string& placement) const = 0;
    virtual void ShowRewardedVideo(const std::string& placement, VideoCallbacks callbacks) = 0;
    virtual bool IsOfferwallAvailable() const = 0;
    virtual void ShowOfferwall(OfferwallCallbacks callbacks) = 0;

    static RewardedAds& Offline();
};

} // namespace platform
