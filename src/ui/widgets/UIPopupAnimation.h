#pragma once
// The intro of a panel: it fades in (and can rise into place) over animationSpeed, optionally with
// a sound, and says when it is done through OnAnimationComplete, whatever the type, so the
// fade-out types, which move nothing here, still tell their owner when their time is up.
#include "core/ResourceManager.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneEvent.h"
#include "engine/Tween.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

class UIPopupAnimation : public engine::Component {
public:
    enum class AnimType { FadeIn = 0, MoveUpFadeIn = 1, FadeOut = 2, MoveDownFadeOut = 3 };
    // The default rise: this share of the screen's height in pixels.
    static constexpr float kDefaultDistanceShare = 0.05f;

    engine::Handle<engine::RectTransform> RootAniRect;
    engine::Handle<engine::CanvasGroup> RootCanvasGroup;
    bool startAtZeroAlpha = true;
    AnimType animationType = AnimType::FadeIn;
    float animationSpeed = 0.3f;
    float animationDistance = -1;  // negative: the default rise, worked out at the first play and kept
    engine::Ease animationTween = engine::Ease::OutSine;
    bool playOnEnable = false;
    bool withSound = false;
    ResourceManager::AudioLabel soundEffect = ResourceManager::AudioLabel::DetailPopup;
    engine::SceneEvent<const engine::BaseEventData&> OnAnimationComplete;

    void DoAnimation();
    void AnimationComplete();

    void Awake() override;
    void OnEnable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine PlayAtEndOfFrame();
};
