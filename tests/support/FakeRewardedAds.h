#pragma once
// The rewarded-video network for tests: a video is ready when videoReady says so, and a shown
// video opens and ends as `outcome` says, at once or (Outcome::Held) when the test calls Finish
// (Rewarded pays before it closes, ClosedThenRewarded the other way round). The
// offerwall is available when offerwallReady says so and credits offerwallCredits. Every video
// asked for is recorded by placement.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/RewardedAds.h"
#include "platform/Service.h"

namespace tw::test {

class FakeRewardedAds : public platform::RewardedAds {
public:
    enum class Outcome { Rewarded, ClosedThenRewarded, Closed, Failed, Held };

    bool videoReady = true;
    Outcome outcome = Outcome::Rewarded;
    bool offerwallReady = false;
    std::optional<CreditInfo> creditsAtClose;
    std::vector<std::string> shown;  // placements asked for, in order
    int offerwallsShown = 0;
    int creditChecks = 0;
    std::vector<std::string> inits;  // "key user unit,unit" per start of the network
    std::vector<bool> pauses;        // the app's pause states passed on

    // A fresh fake in the rewarded-video slot, until the next reset.
    static FakeRewardedAds& Install() {
        return platform::Service<platform::RewardedAds>::Install(std::make_unique<FakeRewardedAds>());
    }

    void Init(const std::string& appKey, const std::string& userId, const std::vector<std::string>& units) override {
        std::string joined;
        for (const auto& u : units) joined += (joined.empty() ? "" : ",") + u;
        inits.push_back(appKey + " " + userId + " " + joined);
    }
    void SetPaused(bool paused) override { pauses.push_back(paused); }
    bool IsVideoAvailable(const std::string&) const override { return videoReady; }
    void ShowRewardedVideo(const std::string& placement, VideoCallbacks callbacks) override {
        shown.push_back(placement);
        held_ = std::move(callbacks);
        if (outcome != Outcome::Failed && held_.onOpened) held_.onOpened();
        if (outcome != Outcome::Held) Finish(outcome);
    }
    // Ends the video shown: paid and closed (in either order), closed, or failed.
    void Finish(Outcome how) {
        VideoCallbacks c = std::move(held_);
        held_ = {};
        if (how == Outcome::Rewarded && c.onRewarded) c.onRewarded();
        if (how != Outcome::Failed && how != Outcome::Held && c.onClosed) c.onClosed();
        if (how == Outcome::ClosedThenRewarded && c.onRewarded) c.onRewarded();
        if (how == Outcome::Failed && c.onFailed) c.onFailed(7, "the test's video failed");
    }
    bool IsOfferwallAvailable() const override { return offerwallReady; }
    void SetOfferwallReady(bool ready) {
        offerwallReady = ready;
        if (Listener().onAvailabilityChanged) Listener().onAvailabilityChanged(ready);
    }
    void ShowOfferwall() override {
        ++offerwallsShown;
        if (Listener().onOpened) Listener().onOpened();
        if (creditsAtClose) Credit(*creditsAtClose);
        if (Listener().onClosed) Listener().onClosed();
    }
    void GetOfferwallCredits() override { ++creditChecks; }
    void Credit(const CreditInfo& info) {
        if (Listener().onCredited) Listener().onCredited(info);
    }

private:
    VideoCallbacks held_;
};

} // namespace tw::test
