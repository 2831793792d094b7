#pragma once
// The gear inventory, tab 2 of "InventoryMenu": every group of gear that shows now (in the
// groups' order), one recycling row each, rebuilt from the player state on every activation.
#include "engine/Object.h"
#include "ui/UISubcanvas.h"

class GearInventoryScrollController;
namespace engine {
class Transform;
}

class UIGearInventoryTab : public UISubcanvas {
public:
    engine::Handle<GearInventoryScrollController> scrollController;

    void Activate() override;

    static engine::GameObject* BuildTab(engine::Transform* body);
};
