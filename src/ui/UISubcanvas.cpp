/*
 * Switches a panel on and off in one path: SetActiveState finds the parts, lets Activate or
 * Deactivate raise the events and cascade, then sets the canvas and raycaster and records the
 * state. Listeners run in the middle of that path and may destroy the component, so a handle to it
 * is tested before its members are used again.
 */
#include "ui/UISubcanvas.h"

#include "engine/ui/Canvas.h"

using namespace engine;

BaseEventData UISubcanvas::EventData() const {
    BaseEventData data;
    data.selectedObject = gameObject();
    return data;
}

void UISubcanvas::SetActiveState(bool p_active) {
    SubcanvasState target = p_active ? SubcanvasState::Activated : SubcanvasState::Deactivated;
    // Uninitialized equals neither target, so the first call runs the whole switch, even one that
    // deactivates.
    if (m_state == target) return;
    Awake();  // the panel's parts may have been added after this component
    Handle<UISubcanvas> self(this);
    if (p_active) Activate();
    else Deactivate();
    if (!self) return;
    if (Canvas* c = canvas.get()) c->set_enabled(p_active);
    if (GraphicRaycaster* r = raycaster.get()) r->set_enabled(p_active);
    // Written last: listeners that ask for state() during the switch still get the old one.
    m_state = target;
}

void UISubcanvas::CascadeStateToChildren(bool p_state) {
    // Every sub-canvas below switches within this call, so a child's own Activate runs inside the
    // parent's.
    for (UISubcanvas* s : gameObject()->GetComponentsInChildren<UISubcanvas>())
        if (s != this) s->SetActiveState(p_state);
}

void UISubcanvas::Activate() {
    Handle<UISubcanvas> self(this);
    OnActivate.Invoke(EventData());
    if (!self) return;
    if (cascadeActivateToChildren) CascadeStateToChildren(true);
    if (self && !m_firstActivate) {
        // Set before the event goes out, so an activation started by a listener cannot raise it
        // twice.
        m_firstActivate = true;
        FirstActivate();
    }
}

void UISubcanvas::Deactivate() {
    Handle<UISubcanvas> self(this);
    OnDeactivate.Invoke(EventData());
    if (self && cascadeDeactivateToChildren) CascadeStateToChildren(false);
}

void UISubcanvas::FirstActivate() { OnFirstActivation.Invoke(EventData()); }

void UISubcanvas::Awake() {
    if (!canvas) canvas = GetComponent<Canvas>();
    if (!raycaster) raycaster = GetComponent<GraphicRaycaster>();
}

void UISubcanvas::OnEnable() {
    if (SetActivateOnEnable) SetActiveState(true);
}

void UISubcanvas::OnDisable() {
    // A panel that was never switched raises no deactivation.
    if (SetActivateOnDisable && m_state != SubcanvasState::Uninitialized) SetActiveState(false);
}

void UISubcanvas::OnDestroy() {
    if (m_state == SubcanvasState::Activated) Deactivate();
}
