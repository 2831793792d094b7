#pragma once
// A panel switch: shows and hides a panel by enabling or disabling the panel's own canvas and its
// raycaster while the panel's object stays active, and raises scene-bound events on activation.
// Screens that carry one are hidden this way instead of being deactivated or destroyed; the menu
// tabs derive from it.
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
} // namespace engine

class UISubcanvas : public engine::Component {
public:
    enum class SubcanvasState { Uninitialized = 0, Activated = 1, Deactivated = 2 };

    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::GraphicRaycaster> raycaster;
    engine::Event<const engine::BaseEventData&> OnActivate;
    engine::Event<const engine::BaseEventData&> OnDeactivate;
    engine::Event<const engine::BaseEventData&> OnFirstActivation;
    bool SetActivateOnEnable = false;
    bool SetActivateOnDisable = true;
    bool cascadeActivateToChildren = false;
    bool cascadeDeactivateToChildren = false;

    void SetActiveState(bool p_active);
    void CascadeStateToChildren(bool p_state);
    SubcanvasState state() const { return m_state; }
    bool isActivated() const { return m_state == SubcanvasState::Activated; }

    virtual void Activate();
    virtual void Deactivate();
    virtual void FirstActivate();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
    engine::BaseEventData EventData() const;

private:
    SubcanvasState m_state = SubcanvasState::Uninitialized;
    bool m_firstActivate = false;
};
