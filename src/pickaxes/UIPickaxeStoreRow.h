#pragma once
// One row of the pickaxe store: the pickaxe's picture, name, strength and critical texts, power
// icon and price, with a buy and an info button. The row hides itself while its pickaxe is not
// offered. While its tab is shown it listens for blocks added, to keep "held/price" current.
#include <memory>

#include "engine/Object.h"
#include "mining/BlockIndex.h"

class PickaxeStoreRow;
class UIPickaxeStoreTab;
namespace engine {
class Button;
class Image;
class Localize;
class Text;
} // namespace engine

class UIPickaxeStoreRow : public engine::Component {
public:
    std::shared_ptr<PickaxeStoreRow> targetItem;
    engine::Handle<engine::Image> icon, costIcon;
    engine::Handle<engine::Text> nameText, costText;
    engine::Handle<engine::Localize> nameTextLoc;
    engine::Handle<engine::Button> buyButton;
    engine::Handle<engine::Text> strengthText, critText;
    engine::Handle<engine::Image> powerIcon;
    bool hideSelf = true;
    engine::Handle<UIPickaxeStoreTab> parentTab;

    void OnActivate();
    void OnDeactivate();
    void UpdateView();
    void UpdateCost();
    void OnBuyButton();
    void OnInfoButton();
    void GameData_BlockAddedEvent(BlockIndex block, int32_t count);

    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
