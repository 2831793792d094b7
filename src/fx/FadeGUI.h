#pragma once
// The full-screen fade curtain: one overlay above every screen whose alpha fades the picture to a
// colour (black unless told otherwise) and back. Only one fade drives the curtain at a time: the id
// of its tween is kept so that the next request cancels it. Without an overlay in the scene the
// fades do nothing, and LoadWithAnimation runs its callback at once (a load is never dropped).
// Main thread only.
#include <functional>
#include <optional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Canvas;
} // namespace engine

class FadeGUI : public engine::Component {
public:
    static constexpr float DEFAULT_FADE_TIME = 1.0f;
    // Over every game canvas and the legacy popups, under the platform's own screens.
    static constexpr int kSortingOrder = 20000;
    static constexpr const char* kLoadingTerm = "UI_MAIN/LOADING";

    // The first overlay keeps the slot; a later one removes its own object.
    static engine::SingleInstance<FadeGUI> Instance;

    engine::Handle<engine::CanvasGroup> cGroup;
    engine::Handle<engine::Image> FadeImage;
    engine::Handle<engine::RectTransform> LoadingText;
    // A fade has been started and its completion has not run yet.
    bool m_Fading = false;
    std::optional<int> m_TweenID;

    // The overlay as the main scene has it: curtain, colour image and hidden loading text.
    static FadeGUI* CreateOverlay();

    // To opaque in the curtain's colour (or in withColor, which stays until the next reset).
    static void FadeIn(float duration);
    static void FadeIn(float duration, engine::Color withColor);
    // To transparent from the level reached, then reset.
    static void FadeOut(float duration);
    // To opaque over `duration`, held `durationToHold`, back over `duration`, then reset.
    static void FadeInWithHold(float duration, float durationToHold);
    static void FadeInWithHold(float duration, float durationToHold, engine::Color withColor);
    // Cancels the running fade: transparent black (m_Fading is left as it was).
    static void ResetFade();
    // Hides a reload behind a black curtain with the loading text: the callback runs once the
    // curtain is up, then it lifts; an error thrown by the callback there is reported, not passed
    // on. During a fade, or with no curtain, the callback runs at once, before this returns, and
    // what it throws goes to the caller.
    static void LoadWithAnimation(std::function<void()> loadNowCallback);

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void _resetFade();
    void _fadeInWorker(float duration, std::optional<engine::Color> color);
    void _fadeOutWorker(float duration);
    void _fadeInWithHoldWorker(float duration, float durationToHold, std::optional<engine::Color> color);
    void _loadWithAnimation(std::function<void()> loadNowCallback);
    void RunLoad(const std::function<void()>& loadNowCallback);
    void CancelKeptTween();
    // The curtain's one alpha tween (ease-in cubic); its id is what a fade keeps.
    int TweenCurtain(float to, float duration, float delay, std::function<void()> onComplete);
    std::function<void()> EndOfFadeOut();
    void BeginFadeIn(float duration, std::optional<engine::Color> color, std::function<void()> onOpaque);
    // The curtain's canvas draws only while the curtain may show, so an idle curtain costs no frame.
    void RefreshCurtain();
    engine::Handle<engine::Canvas> canvas_;
};
