#pragma once
// Fades a canvas group back and forth between two alphas for ever (a glow that asks for a tap),
// from its start or when asked, until disabled or destroyed; the alpha then stays where it was.
#include <optional>

#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class CanvasGroup;
}

class UISimpleAlphaLoop : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> FadeGroup;
    bool AnimateOnStart = true;
    float FadeMinValue = 0;
    float FadeMaxValue = 1;
    float FadeDuration = 1;
    float FadeLoopStartDelay = 0;
    engine::Ease TweenEase = engine::Ease::InOutSine;

    void EnableFade();
    void DisableFade();
    bool IsFading() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::optional<int> tweenID;
};
