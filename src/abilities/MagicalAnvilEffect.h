#pragma once
// The falling anvil of the anvil strike: after its delay the anvil's default clip plays; the clip's
// events shake the camera on impact (CameraShake) and call the ability back (Callback), which
// breaks the stacked blocks. The ability sets the callback in the frame it makes the object,
// before the object starts. The template removes the object after the strike.
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animation;
}

class MagicalAnvilEffect : public engine::Component {
public:
    float DelaySecondsAnimation = 0;
    engine::Handle<engine::Animation> AnvilAnimation;
    engine::Action AnimationEndCallback;

    void Start() override;
    void CameraShake();
    // Calls AnimationEndCallback once per call; nothing without one.
    void Callback();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine PlayAfterDelay();
};
