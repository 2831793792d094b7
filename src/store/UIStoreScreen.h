#pragma once
// The store "StoreScreen", opened by the HUD's store button: a tabbed window whose tabs other
// features open by index (the gear store is tab 0, the ender store tab 1, the runic packs tab 2,
// the pickaxe store tab 3). Each feature adds its own tab from its registration unit before the
// screens are built; an index nobody registered holds an empty panel without a button, so the
// indices of the others stay put. Opening it again brings back the tab shown last.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "ui/UISubcanvas.h"

class UITabbedWindow;
namespace engine {
class Transform;
}

class UIStoreScreen : public UISubcanvas {
public:
    static constexpr int kGearTab = 0;
    static constexpr int kEnderTab = 1;
    static constexpr int kRunicTab = 2;
    static constexpr int kPickaxeTab = 3;

    engine::Handle<UITabbedWindow> tabWindowController;

    void Activate() override;

    // The panel of tab `index`, built under the window's body; `term` labels its button.
    using TabBuilder = std::function<engine::GameObject*(engine::Transform* body)>;
    static void RegisterTab(int index, std::string term, TabBuilder build);
    static void RegisterTemplate();
};
