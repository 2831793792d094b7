#pragma once
// Controls that take taps. Selectable holds what every control shares: whether it takes input
// (its own flag and the canvas groups above) and the colour tint of its target graphic (normal,
// pressed, disabled). Button raises onClick when it is tapped while interactable.
#include "engine/Delegate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Component, public IPointerHandler {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;  // tinted by state; the object's own graphic when not set
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Its own flag and every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { pressed_ = false; }

protected:
    bool pressed_ = false;

private:
    mutable GroupStateCache groups_;  // asked every frame for the tint
};

class Button : public Selectable {
public:
    Event<> onClick;

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointerClick(PointerEventData& data) override;
    // What a tap does, for code that presses the button itself.
    void Press();
};

} // namespace engine
