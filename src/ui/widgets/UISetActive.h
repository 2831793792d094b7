#pragma once
// Shows, hides or flips an object from a screen's bindings, at once or after `delay` game
// seconds, and can say so. A new delayed request replaces any still waiting. Delayed requests keep
// counting while this component's own object is hidden (it may be the object it switches).
#include "engine/Object.h"
#include "engine/SceneEvent.h"

class UISetActive : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    float delay = 0;
    bool withDelegate = false;
    engine::SceneEvent<> onActivate;
    engine::SceneEvent<> onDeactivate;

    void SetTargetActive();
    void SetTargetDisabled();
    // A target that is switched on but sits under a hidden parent counts as hidden: it is
    // switched on (again).
    void ToggleTargetActive();
    void DelayActive();
    void DelayDisable();
    void DelayToggle();
    bool HasPending() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Schedule(void (UISetActive::*call)());
    int pending_ = -1;  // the waiting request's tween
};
