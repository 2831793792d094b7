/*
 * The ad network used when none is installed: it has nothing to show and reports failure straight
 * from the call, before it returns, rather than through a queue.
 */
#include "platform/RewardedAds.h"

#include "engine/Log.h"

namespace platform {

namespace {
class NoAds final : public RewardedAds {
public:
    bool IsVideoAvailable(const std::string&) const override { return false; }
    void ShowRewardedVideo(const std::string&, VideoCallbacks callbacks) override {
        if (callbacks.onFailed) callbacks.onFailed(0, "no ad network");
    }
    bool IsOfferwallAvailable() const override { return false; }
    void ShowOfferwall() override {
        if (Listener().onShowFailed) Listener().onShowFailed("no ad network");
    }
};
} // namespace

// Written against the virtual availability questions, so it reports on whichever network inherits
// it; it only logs and starts nothing.
void RewardedAds::ValidateIntegration() {
    engine::Debug::Log(std::string("Rewarded videos: set-up check: video ") + (IsVideoAvailable("DefaultRewardedVideo") ? "ready" : "not ready") +
                       ", offerwall " + (IsOfferwallAvailable() ? "ready" : "not ready"));
}

RewardedAds& RewardedAds::Offline() {
    static NoAds offline;
    return offline;
}

} // namespace platform
