#pragma once
// Routes the pointer to the UI: each frame, the pointer events of Input go to the topmost
// hit-testable graphic under the pointer (canvases by sorting order, then draw order), and from
// there up the hierarchy to the first object whose components take that kind of event. A press
// and a release over the same click handler make a click, unless the pointer was dragged past the
// drag threshold in between, which makes begin-drag, drag and end-drag events instead.
#include <cstdint>

#include "engine/Object.h"

namespace engine {

enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag };

struct BaseEventData {
    GameObject* selectedObject = nullptr;
};

struct PointerEventData : BaseEventData {
    Vector2 position;       // screen pixels, bottom-left origin
    Vector2 pressPosition;
    Vector2 delta;          // since the last event of this press
    int32_t button = 0;
    bool dragging = false;
    GameObject* pointerPress = nullptr;        // what the press went to
    GameObject* pointerCurrentRaycast = nullptr;  // what lies under the pointer now
};

// Implemented by components that take pointer events (buttons, toggles, sliders, scroll views).
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual bool HandlesPointer(PointerEventKind kind) const = 0;
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
};

class EventSystem {
public:
    static constexpr float kDragThreshold = 10;  // pixels

    // Starts routing (the canvases call it; safe to call again). Routing runs before Update.
    static void EnsureRunning();
    // Routes this frame's pointer events now (the frame system calls it).
    static void Process();

    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* go);
    // The object under the point (screen pixels, bottom-left origin), or nullptr.
    static GameObject* RaycastTop(Vector2 point);
    static bool IsPointerOverGameObject();
    // The object the current press went to (for tests and debug), or nullptr.
    static GameObject* PressedObject();

    // The nearest object from go upwards with an enabled component that takes the kind.
    static GameObject* FindHandler(GameObject* go, PointerEventKind kind);
    // Sends the event to every enabled handler of that kind on the object.
    static void Execute(GameObject* go, PointerEventKind kind, PointerEventData& data);
};

} // namespace engine
