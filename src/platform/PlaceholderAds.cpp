#include "platform/PlaceholderAds.h"

#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {

using namespace engine;

constexpr int kSortingOrder = 30000;  // over every game canvas
constexpr int32_t kOfferwallCredits = 10;

GameObject* Box(Transform* parent, const std::string& name, Color color, Vector2 size, Vector2 at) {
    GameObject* go = CreateUIObject(name, parent);
    RectTransform* rt = RectOf(go);
    rt->sizeDelta = size;
    rt->anchoredPosition = at;
    go->AddComponent<Image>()->color = color;
    return go;
}

void Label(GameObject* on, const std::string& text, int size) {
    GameObject* go = CreateUIObject("Label", on->transform());
    RectOf(go)->StretchToParent();
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = TextAlign::MiddleCenter;
    t->raycastTarget = false;
}

class Placeholder final : public RewardedAds {
public:
    bool IsVideoAvailable(const std::string&) const override { return !screen_; }
    bool IsOfferwallAvailable() const override { return !screen_; }

    void ShowRewardedVideo(const std::string& placement, VideoCallbacks callbacks) override {
        if (screen_) {
            if (callbacks.onFailed) callbacks.onFailed("a video is already showing");
            return;
        }
        auto shared = std::make_shared<VideoCallbacks>(std::move(callbacks));
        Open("Rewarded video\n" + placement,
             {{"Watch to the end", [shared] {
                   if (shared->onRewarded) shared->onRewarded();
                   if (shared->onClosed) shared->onClosed();
               }},
              {"Close", [shared] { if (shared->onClosed) shared->onClosed(); }},
              {"Fail", [shared] { if (shared->onFailed) shared->onFailed("the placeholder video failed"); }}});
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
        GameObject* root = CreateUIObject("PlaceholderAd", nullptr);
        Object::DontDestroyOnLoad(root);
        root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {540, 960};
        scaler->matchWidthOrHeight = 0.5f;
        root->AddComponent<GraphicRaycaster>();
        GameObject* shade = CreateUIObject("Shade", root->transform());
        RectOf(shade)->StretchToParent();
        shade->AddComponent<Image>()->color = {0, 0, 0, 0.92f};  // takes every tap behind the buttons
        Label(Box(root->transform(), "Title", Color::Clear(), {480, 200}, {0, 220}), title, 34);
        screen_ = root;
        float y = 20;
        for (auto& [text, answer] : choices) {
            GameObject* button = Box(root->transform(), text, {0.25f, 0.45f, 0.8f, 1}, {360, 84}, {0, y});
            Label(button, text, 26);
            // The screen goes before the answer: an answer may ask for the next video at once.
            button->AddComponent<Button>()->onClick.Add(Action::Anonymous([this, answer = answer] {
                Close();
                answer();
            }));
            y -= 110;
        }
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
