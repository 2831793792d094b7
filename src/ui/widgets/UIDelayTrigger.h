#pragma once
// Raises a scene event after `delay` game seconds or at the end of the frame, for bindings that
// must wait for something else to happen first.
#include "engine/Object.h"
#include "engine/SceneEvent.h"
#include "engine/ui/EventSystem.h"

class UIDelayTrigger : public engine::Component {
public:
    float delay = 0;
    engine::SceneEvent<const engine::BaseEventData&> trigger;

    void StartTimerTrigger();
    void StartFrameTrigger();
    void DoTrigger();

protected:
    bool WantsUpdate() const override { return false; }
};
