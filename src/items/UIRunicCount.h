#pragma once
// The runic count of the HUD: the amount held, refreshed whenever it changes, and a tap on it
// opens the runic packs of the store. The store's runic tab is shown from other places too
// (StaticShowRunicStore).
#include "engine/Object.h"

namespace engine {
class Text;
}

class UIRunicCount : public engine::Component {
public:
    static constexpr int kRunicStoreTab = 2;

    engine::Handle<engine::Text> targetText;  // may be missing

    // "StoreScreen", on its runic packs when it is a tabbed window.
    static void StaticShowRunicStore();
    void ShowRunicStore() { StaticShowRunicStore(); }
    void UpdateRunic();

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }
};
