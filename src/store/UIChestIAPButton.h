#pragma once
// A premium chest's button in the runic store: its picture, name and runic price from the game
// balance (redrawn when the balance is refreshed), opening the chest's info popup to buy it.
// While the pickaxe power runs the player is told to wait instead. Main thread only.
#include <cstdint>

#include "chests/ChestSize.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Image;
class Localize;
class Text;
class Transform;
} // namespace engine

class UIChestIAPButton : public engine::Component {
public:
    ChestSize chestSize = ChestSize::gold_premium;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> costText, nameText;
    engine::Handle<engine::Localize> nameLocalizer;

    void UpdateView();
    // The runic price of the chest kind; 0 for a kind without a premium price.
    int32_t GetCostForChest() const;
    void OnIAPButton();

    // A button for the chest kind.
    static UIChestIAPButton* Build(engine::Transform* parent, ChestSize size);

    void OnEnable() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine UpdateNextFrame();
};
