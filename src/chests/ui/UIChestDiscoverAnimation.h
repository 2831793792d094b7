#pragma once
// The screen "UIChestDiscoverAnimation": a chest just found (by mining or from a mob) shown with a
// burst in its colour, then flying into the HUD's chest button. It completes 2.5 s after it shows,
// or at the player's tap, once; then it removes itself. Main thread only.
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreen.h"

enum class ChestSize : int32_t;
namespace engine {
class Animation;
class CanvasGroup;
class Image;
class ParticleAnimator;
class ParticleEmitter;
class ParticleRenderer;
class RectTransform;
} // namespace engine

class UIChestDiscoverAnimation : public UIScreenManager::UIScreen {
public:
    static constexpr const char* PrefabScreenName = ScreenNames::UIChestDiscoverAnimation;
    static constexpr float kCompleteAfter = 2.5f;
    static constexpr float kGlowDelay = 1.0f;
    static constexpr float kGlowFadeIn = 0.33f;
    static constexpr float kFlightSpeed = 0.8f;

    // ---- given with the template ----
    engine::Handle<engine::CanvasGroup> rootCanvas, spinGlowCG;
    engine::Handle<engine::Animation> mAnimation;
    engine::Handle<engine::Image> chestIcon;
    engine::Handle<engine::RectTransform> chestIconRect;
    engine::Handle<engine::ParticleEmitter> burstSystem;

    bool completeCalled = false;

    // Opens the screen for a found chest of that kind (the mob and the discovery panel both do);
    // nullptr when no screen could be shown.
    static UIChestDiscoverAnimation* ShowForChest(ChestSize size);

    void SetChestIcon(ChestSize size);
    void Show() override;
    // The player's tap.
    void FinishEarly() { CompleteAnimation(); }
    void CompleteAnimation();

    static void RegisterTemplate();

private:
    engine::Routine CompleteAfter(float seconds);
};
