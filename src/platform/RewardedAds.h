#pragma once
// The rewarded-video network with its offerwall. A video is asked for by placement; it opens, pays
// (rewarded) and closes, the last two in either order, or fails to show; each is reported once
// through the callbacks, on the main thread. The offerwall reports through one listener, set once
// by the game: whether it can be shown, its opening, closing and failures, and the credits the
// player earned in it as the network's own texts ("credits": new since the last report,
// "totalCredits": all the player ever earned), at a credit check and when it closes. A report may
// come again with the same total: the game pays each total once. Offline (none installed) no
// video and no offerwall is ever available, and asking for one fails at once.
#include <cstdint>
#include <functional>
#include <map>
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
    // The network's credit report: key to text, as the network sends it.
    using CreditInfo = std::map<std::string, std::string>;
    struct OfferwallListener {
        std::function<void(bool available)> onAvailabilityChanged;
        std::function<void()> onOpened;
        std::function<void(const std::string& error)> onShowFailed;
        std::function<void(const CreditInfo& info)> onCredited;
        std::function<void(int32_t code, const std::string& description)> onCreditsCheckFailed;
        std::function<void()> onClosed;
    };

    virtual ~RewardedAds() = default;
    // Starts the network for a user with the application's key and its ad units.
    virtual void Init(const std::string& /*appKey*/, const std::string& /*userId*/,
                      const std::vector<std::string>& /*adUnits*/) {}
    // The app went to the background (true) or came back.
    virtual void SetPaused(bool /*paused*/) {}
    virtual bool IsVideoAvailable(const std::string& placement) const = 0;
    virtual void ShowRewardedVideo(const std::string& placement, VideoCallbacks callbacks) = 0;

    // Replaces the offerwall's listener; the network reports its availability to it from then on.
    virtual void SetOfferwallListener(OfferwallListener listener) { offerwall_ = std::move(listener); }
    virtual bool IsOfferwallAvailable() const = 0;
    // Opens the offerwall; what follows reaches the listener.
    virtual void ShowOfferwall() = 0;
    // Asks for the credits earned and not yet reported; the answer reaches the listener.
    virtual void GetOfferwallCredits() {}
    // The network's own check of its set-up, reported where the network reports it (the log here).
    virtual void ValidateIntegration();

    static RewardedAds& Offline();

protected:
    const OfferwallListener& Listener() const { return offerwall_; }

private:
    OfferwallListener offerwall_;
};

} // namespace platform
