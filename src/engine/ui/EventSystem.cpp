/*
 * Turns the frame's raw pointer events into UI events and delivers them to components. One shared
 * state holds the current press, the handlers chosen when it began and the selected object.
 * Process picks those handlers on the down event by walking up from the topmost hit, and later
 * moves and the release go to them wherever the pointer is by then. Only button 0 is routed, so
 * there is one press at a time.
 */
#include "engine/ui/EventSystem.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct PressState {
    bool pressed = false;
    Handle<GameObject> downHandler, clickHandler, dragHandler;
    PointerEventData data;
};

struct EventState {
    // The frame system's callback owns the only lasting strong reference, so this expires once
    // that callback is destroyed, and EnsureRunning then starts over with a fresh state.
    std::weak_ptr<int> running;  // dies with the frame system when the engine is reset
    PressState press;
    Handle<GameObject> selected;
    Vector2 lastPosition;
};

EventState& S() {
    static EventState s;
    return s;
}

void Send(const Handle<GameObject>& h, PointerEventKind kind, PointerEventData& data) {
    if (GameObject* go = h.get()) EventSystem::Execute(go, kind, data);
}

} // namespace

void EventSystem::EnsureRunning() {
    auto& s = S();
    if (!s.running.expired()) return;
    s = EventState{};
    auto token = std::make_shared<int>(0);
    s.running = token;
    Engine::AddSystem(FrameStage::PreUpdate, [token] { EventSystem::Process(); });
}

// The object returned may be go itself. Disabled handlers are passed over, so the search goes on
// to the parents. A null go gives nullptr.
GameObject* EventSystem::FindHandler(GameObject* go, PointerEventKind kind) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        GameObject* g = t->gameObject();
        for (size_t i = 0; i < g->ComponentCount(); ++i) {
            Component* c = g->ComponentAt(i);
            auto* h = ComponentCast<IPointerHandler>(c);
            if (h && c->IsAlive() && c->isActiveAndEnabled() && h->HandlesPointer(kind)) return g;
        }
    }
    return nullptr;
}

// A handler may destroy the object or change its components, so the handle and the count are
// tested again before each step. The selection is also read anew each time, as an earlier handler
// may have moved it.
void EventSystem::Execute(GameObject* go, PointerEventKind kind, PointerEventData& data) {
    Handle<GameObject> alive(go);
    for (size_t i = 0; alive && i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        auto* h = ComponentCast<IPointerHandler>(c);
        if (!h || !c->IsAlive() || !c->isActiveAndEnabled() || !h->HandlesPointer(kind)) continue;
        data.selectedObject = S().selected.get();
        switch (kind) {
        case PointerEventKind::Down: h->OnPointerDown(data); break;
        case PointerEventKind::Up: h->OnPointerUp(data); break;
        case PointerEventKind::Click: h->OnPointerClick(data); break;
        case PointerEventKind::BeginDrag: h->OnBeginDrag(data); break;
        case PointerEventKind::Drag: h->OnDrag(data); break;
        case PointerEventKind::EndDrag: h->OnEndDrag(data); break;
        }
    }
}

GameObject* EventSystem::RaycastTop(Vector2 point) {
    auto hits = Canvas::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

bool EventSystem::IsPointerOverGameObject() {
    Vector3 m = Input::mousePosition();
    return RaycastTop({m.x, m.y}) != nullptr;
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }
void EventSystem::SetSelectedGameObject(GameObject* go) { S().selected = go; }
GameObject* EventSystem::PressedObject() { return S().press.pressed ? S().press.data.pointerPress : nullptr; }

void EventSystem::Process() {
    auto& s = S();
    for (const PointerEvent& e : Input::PointerEvents()) {
        if (e.button != 0) continue;
        PressState& p = s.press;
        switch (e.kind) {
        case PointerEvent::Kind::Down: {
            p = PressState{};
            // The state was just reset with pressed false, so the moves and the release that
            // follow this press are ignored too.
            if (Gui::ButtonAt(e.position)) break;  // the immediate-mode button over the canvas takes it
            GameObject* hit = RaycastTop(e.position);
            p.pressed = true;
            p.data.position = p.data.pressPosition = e.position;
            p.data.pointerCurrentRaycast = hit;
            p.downHandler = FindHandler(hit, PointerEventKind::Down);
            p.clickHandler = FindHandler(hit, PointerEventKind::Click);
            p.dragHandler = FindHandler(hit, PointerEventKind::BeginDrag);
            // The down and click handlers can be different objects, such as a child and its
            // parent; the click handler is preferred. A press that hits nothing clears the
            // selection.
            p.data.pointerPress = p.clickHandler ? p.clickHandler.get() : p.downHandler.get();
            s.selected = p.data.pointerPress ? p.data.pointerPress : hit;
            Send(p.downHandler, PointerEventKind::Down, p.data);
            break;
        }
        case PointerEvent::Kind::Move: {
            if (!p.pressed) break;
            p.data.delta = e.position - p.data.position;
            p.data.position = e.position;
            if (!p.dragHandler) break;
            // Distance is measured from the press point, not from the last event: a press at (100,
            // 100) moved to (106, 108) is 10 pixels away and starts the drag. The flag then stays
            // set until release, so moving back doesn't restore the click.
            if (!p.data.dragging && (e.position - p.data.pressPosition).Magnitude() >= kDragThreshold) {
                p.data.dragging = true;
                Send(p.dragHandler, PointerEventKind::BeginDrag, p.data);
            }
            // The move that begins the drag also sends the first Drag, right after BeginDrag.
            if (p.data.dragging) Send(p.dragHandler, PointerEventKind::Drag, p.data);
            break;
        }
        case PointerEvent::Kind::Up: {
            if (!p.pressed) break;
            p.data.delta = e.position - p.data.position;
            p.data.position = e.position;
            GameObject* hit = RaycastTop(e.position);
            p.data.pointerCurrentRaycast = hit;
            Send(p.downHandler, PointerEventKind::Up, p.data);
            // Handlers are compared rather than hit graphics, so pressing a button's label and
            // releasing on its background still clicks. Up goes out first, and EndDrag comes last
            // with dragging still true in the data.
            if (p.clickHandler && !p.data.dragging && FindHandler(hit, PointerEventKind::Click) == p.clickHandler.get())
                Send(p.clickHandler, PointerEventKind::Click, p.data);
            if (p.data.dragging) Send(p.dragHandler, PointerEventKind::EndDrag, p.data);
            // Cleared only after the sends, which still read the handlers and data.
            p = PressState{};
            break;
        }
        }
    }
}

} // namespace engine
