#pragma once
// Scene events on a key and on a mouse button, checked every frame. A key does nothing while the
// player types in a text field.
#include <cstdint>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/SceneEvent.h"

class InputHelper : public engine::Component {
public:
    engine::KeyCode KeyCodeToActivate = engine::KeyCode::None;
    engine::SceneEvent<> OnKeyDownEvent;

    void Update() override;
};

class InputMouseHelper : public engine::Component {
public:
    int32_t MouseDownButton = 0;  // 0 primary, 1 secondary, 2 middle
    engine::SceneEvent<> OnMouseButtonDown;

    void Update() override;
};
