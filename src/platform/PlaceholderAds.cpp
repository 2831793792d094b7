#include "platform/PlaceholderAds.h"

#include <utility>
#include <vector>

#include "engine/Object.h"
#include "platform/PlatformScreen.h"

namespace platform {

namespace {

using namespace engine;

constexpr int32_t kOfferwallCredits = 10;
// Error codes of the placeholder's failures.
constexpr int32_t kAlreadyShowing = 1;
constexpr int32_t kPlaceholderFailed = 2;

class Placeholder final : public RewardedAds {
public:
    bool IsVideoAvailable(const std::string&) const override { return !screen_; }
    bool IsOfferwallAvailable() const override { return !screen_; }

    void ShowRewardedVideo(const std::string& placement, VideoCallbacks callbacks) override {
        if (screen_) {
            if (callbacks.onFailed) callbacks.onFailed(kAlreadyShowing, "a video is already showing");
            return;
        }
        if (callbacks.onOpened) callbacks.onOpened();
        auto shared = std::make_shared<VideoCallbacks>(std::move(callbacks));
        // The placement is the game's own name for where the video shows, not for the player.
        (void)placement;
        Open("Rewarded video",
             {{"Watch to the end", [shared] {
                   if (shared->onRewarded) shared->onRewarded();
                   if (shared->onClosed) shared->onClosed();
               }},
              {"Close", [shared] { if (shared->onClosed) shared->onClosed(); }},
              {"Fail", [shared] { if (shared->onFailed) shared->onFailed(kPlaceholderFailed, "the placeholder video failed"); }}});
    }

    void ShowOfferwall(OfferwallCallbacks callbacks) override {
        if (screen_) {
            if (callbacks.onFailed) callbacks.onFailed("a video is already showing");
            return;
        }
        auto shared = std::make_shared<OfferwallCallbacks>(std::move(callbacks));
        Open("Offerwall",
             {{"Earn " + std::to_string(kOfferwallCredits), [shared] {
                   if (shared->onCredited) shared->onCredited(kOfferwallCredits);
                   if (shared->onClosed) shared->onClosed();
               }},
              {"Close", [shared] { if (shared->onClosed) shared->onClosed(); }}});
    }

private:
    using Choice = std::pair<std::string, std::function<void()>>;

    void Open(const std::string& title, std::vector<Choice> choices) {
        GameObject* root = screen::Open("PlaceholderAd");
        screen::Label(screen::Box(root->transform(), "Title", Color::Clear(), {480, 200}, {0, 220}), title, 34);
        screen_ = root;
        float y = 20;
        std::function<void()> onBack;
        bool closes = false;
        for (auto& [text, answer] : choices) {
            // The screen goes before the answer: an answer may ask for the next video at once.
            std::function<void()> choose = [this, answer = answer] {
                Close();
                answer();
            };
            screen::Button(root->transform(), text, {360, 84}, {0, y}, choose);
            // The back key closes the screen as its "Close" does (else as its last choice).
            if (text == "Close" || !closes) onBack = choose;
            closes = closes || text == "Close";
            y -= 110;
        }
        if (onBack) screen::CloseOnBack(root, onBack);
    }
    void Close() {
        if (screen_) Object::Destroy(screen_.get());
        screen_.reset();
    }

    Handle<GameObject> screen_;
};

} // namespace

std::unique_ptr<RewardedAds> PlaceholderAds() { return std::make_unique<Placeholder>(); }

} // namespace platform
