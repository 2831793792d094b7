#pragma once
// One block cell of the block lists (the inventory's groups, the furnace's and the snow figure's
// pickers): the block's icon, name and count, its background coloured by whether the furnace can
// make one now. While active it refreshes on every block added to the inventory.
#include "engine/Math.h"
#include "engine/Object.h"
#include "mining/BlockIndex.h"

namespace engine {
class CanvasGroup;
class Image;
class Localize;
class Text;
} // namespace engine

class UIBlockWidget : public engine::Component {
public:
    BlockIndex selectedBlock = BlockIndex::Dirt;
    engine::Handle<engine::Image> blockImage;
    engine::Handle<engine::Image> background;      // optional
    engine::Handle<engine::CanvasGroup> fadeGroup;  // optional
    engine::Handle<engine::Text> nameText;          // optional
    engine::Handle<engine::Text> countText;         // optional
    engine::Handle<engine::Localize> nameLoc;       // optional
    engine::Color craftableColor{0.32f, 0.5f, 0.3f, 1};
    engine::Color uncraftableColor{0.22f, 0.23f, 0.28f, 1};

    void SetBlock(BlockIndex b);
    void UpdateCraftableStatus();
    void OnActivate();
    void OnDeactivate();
    // The furnace picker's button: the furnace's target block becomes this one.
    void OnSelectBlock();
    // The snow figure builder's button: this block joins the figure.
    void OnSnowmonSelectBlock();

    void OnDestroy() override;

private:
    void OnBlockAdded(BlockIndex block, int32_t count);
    void Subscribe(bool on);

protected:
    bool WantsUpdate() const override { return false; }
};
