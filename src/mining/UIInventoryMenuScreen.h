#pragma once
// The inventory screen "InventoryMenu", opened by the HUD's inventory button: a tabbed window of
// the blocks held (tab 0), the pickaxes (tab 1), the gear (tab 2) and the furnace (tab 3, shown
// once the furnace is open to the player). Closing it closes its tabs (so the block
// groups hand their cells back); opening it again brings back the tab shown last.
#include "engine/Object.h"
#include "ui/UISubcanvas.h"

class UITabArrowIndicator;
class UITabbedWindow;

class UIInventoryMenuScreen : public UISubcanvas {
public:
    static constexpr int kBlockTab = 0;
    static constexpr int kPickaxeTab = 1;
    static constexpr int kGearTab = 2;
    static constexpr int kFurnaceTab = 3;
    static constexpr int kTabCount = 4;

    engine::Handle<UITabArrowIndicator> tabArrowController;
    engine::Handle<UITabbedWindow> tabWindowController;

    void Activate() override;

    static void RegisterTemplate();
};
