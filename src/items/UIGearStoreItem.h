#pragma once
// One row of the gear store on screen: the item's icon and glow, name, effect line, price and buy
// button (machine rows also an info button). A cell of the recycling list: it listens for blocks
// arriving only while it is on screen, and redraws from its row on every refresh.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/ui/RecyclingScrollView.h"

class GearStoreItem;
class UIGearStoreTab;
enum class BlockIndex : int32_t;
namespace engine {
class Button;
class Image;
class Localize;
class LocalizationParamsManager;
class Template;
class Text;
} // namespace engine

class UIGearStoreItem : public engine::RecyclingCell {
public:
    static constexpr engine::Color whiteColor{1, 1, 1, 1};

    std::shared_ptr<GearStoreItem> targetItem;
    engine::Handle<engine::Text> nameText, priceText, effectText;
    engine::Handle<engine::Localize> nameLoc;
    engine::Handle<engine::LocalizationParamsManager> nameParams;
    engine::Handle<engine::Image> costTypeImage, itemIcon, itemGlow;
    engine::Handle<engine::Button> buyButton;
    std::string glowDummyTexture;  // drawn (clear) behind rows without a glow
    engine::Handle<engine::GameObject> mythicalRoot;
    engine::Handle<UIGearStoreTab> parentTab;

    void OnActivate();
    void OnDeactivate();
    void RefreshCellView() override;
    // Refreshes the row and draws it.
    void UpdateView();
    void GameData_BlockAddedEvent(BlockIndex blockIndex, int32_t numOfBlocks);
    void OnBuyButton();
    void OnMythicalButton();
    // Counts a failed block purchase; the 6th shows the lacking-block message, then every 16th,
    // 26th ... after the last one, at most every 100th.
    static void IncrementErrorCount(BlockIndex block);

    void OnEnable() override { OnActivate(); }
    void OnDisable() override { OnDeactivate(); }
    void OnDestroy() override;

    static std::shared_ptr<engine::Template> CellTemplate();

private:
    bool Purchase();
    bool subscribed_ = false;
};
