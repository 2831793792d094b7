#pragma once
// A canvas group that starts invisible and fades to EndValue when asked, then says so.
#include "engine/Object.h"
#include "engine/SceneEvent.h"

namespace engine {
class CanvasGroup;
}

class UITweenCanvas : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> CanvasGroupComponent;
    float EndValue = 1;
    float TweenTime = 0.3f;
    engine::SceneEvent<> OnCompleteCallback;

    void StartTween();

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};
