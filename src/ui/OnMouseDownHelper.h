#pragma once
// Turns a click or tap on its object's collider into the scene event CallbackHit. Other code may
// raise CallbackHit itself to stand for a tap.
#include "engine/Object.h"
#include "engine/SceneEvent.h"

class OnMouseDownHelper : public engine::Component {
public:
    engine::SceneEvent<> CallbackHit;

    void OnMouseDown() override { CallbackHit.Invoke(); }

protected:
    bool WantsUpdate() const override { return false; }
};
