#pragma once
// The holder of the chest screen's widgets: numbers the four slot widgets and the free-chest
// widget and connects them to their slots each time the screen shows; disconnects them when it
// hides.
#include <vector>

#include "engine/Object.h"

class UIChestWidget;

class UIChestController : public engine::Component {
public:
    std::vector<engine::Handle<UIChestWidget>> chestWidgets;      // the slots, in slot order
    std::vector<engine::Handle<UIChestWidget>> freeChestWidgets;  // the free chest
    engine::Handle<engine::GameObject> chestLayoutRoot;

    void Activate() { _init(); }
    void _init();
    void Deactivate();

protected:
    bool WantsUpdate() const override { return false; }
};
