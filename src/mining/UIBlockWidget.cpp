/*
 * Paints one block cell and keeps it current. SetBlock stores the block and its icon, and
 * UpdateCraftableStatus repaints the colour, count and name from the furnace and the inventory.
 * Activation subscribes that repaint to added blocks, deactivation and destruction drop it again,
 * and the two button handlers pass the stored block on to shared game state.
 */
#include "mining/UIBlockWidget.h"

#include <string>

#include "core/Localizer.h"
#include "engine/Enum.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "items/FurnaceController.h"
#include "mining/BlockData.h"
#include "mining/BlockLevelManager.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"

using namespace engine;

void UIBlockWidget::SetBlock(BlockIndex b) {
    selectedBlock = b;
    if (blockImage) {
        const auto& data = BlockLevelManager::BlockDataDict();
        auto it = data.find(b);
        // A block with no record, or a null one, gets an empty sprite name, so a reused cell does
        // not keep the former block's icon.
        blockImage->sprite = it != data.end() && it->second ? it->second->Icon : std::string();
    }
    UpdateCraftableStatus();
}

void UIBlockWidget::UpdateCraftableStatus() {
    if (background) background->color = FurnaceController::CanConvert(selectedBlock, 1) ? craftableColor : uncraftableColor;
    if (countText) countText->text = text::FormatNumber(GameData::GetBlockCount(selectedBlock), "N0");
    if (nameLoc) nameLoc->SetTerm(Localizer::GetTermKey(selectedBlock).value_or(""));
    else if (nameText) nameText->text = std::string(EnumName(selectedBlock));
}

void UIBlockWidget::Subscribe(bool on) {
    const auto handler = Delegate<void(BlockIndex, int32_t)>(this, &UIBlockWidget::OnBlockAdded);
    // Removing first keeps a second activation in a row from registering the handler twice.
    GameData::BlockAddedEvent.Remove(handler);
    if (on) GameData::BlockAddedEvent.Add(handler);
}

void UIBlockWidget::OnActivate() {
    Subscribe(true);
    UpdateCraftableStatus();
    if (fadeGroup) fadeGroup->alpha = 1;
}

void UIBlockWidget::OnDeactivate() {
    Subscribe(false);
    if (fadeGroup) fadeGroup->alpha = 0;
}

void UIBlockWidget::OnBlockAdded(BlockIndex, int32_t) { UpdateCraftableStatus(); }

void UIBlockWidget::OnSelectBlock() { FurnaceController::SelectedBlock = selectedBlock; }

// Duplicates are kept: pressing twice appends the block twice.
void UIBlockWidget::OnSnowmonSelectBlock() { GameData::snowmonBlockList.push_back(selectedBlock); }

void UIBlockWidget::OnDestroy() { Subscribe(false); }
