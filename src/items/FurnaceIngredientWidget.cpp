/*
 * Keeps one recipe component and a multiplier, and rebuilds picture, number and colour from them
 * in UpdateView. SetRecipe and a block-added event for the same block both end there, so the
 * cell's look has one source. SetEmpty raises a flag that turns both UpdateView and the event
 * handler into no-ops until the next SetRecipe.
 */
#include "items/FurnaceIngredientWidget.h"

#include "core/ResourceManager.h"
#include "engine/Delegate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/FurnaceController.h"
#include "mining/BlockCatalog.h"
#include "state/GameDataInventory.h"
#include "state/StatController.h"

void FurnaceIngredientWidget::SetRecipe(FurnaceRecipeComponent recipe, int32_t mult) {
    m_targetRecipe = recipe;
    m_multCount = mult;
    m_isEmpty = false;
    UpdateView();
}

void FurnaceIngredientWidget::SetEmpty() {
    m_isEmpty = true;
    if (resourceImage) {
        resourceImage->sprite = emptySprite;
        // An image without a picture draws as a white square: a cell with nothing in it shows none.
        resourceImage->set_enabled(!emptySprite.empty());
    }
    if (resourceCount) resourceCount->text.clear();
}

void FurnaceIngredientWidget::UpdateView() {
    if (m_isEmpty) return;
    if (resourceImage) {
        const BlockData* data = BlockCatalog::GetBlockData(m_targetRecipe.block);
        resourceImage->sprite = data ? data->Icon : std::string();
        resourceImage->set_enabled(true);
    }
    // Multiplied in 64 bits and capped before narrowing: 50,000 x 100,000 would overflow int32_t,
    // and becomes 2,147,483,647 here. The discount then applies once to the whole order, not to
    // each unit.
    const int64_t raw = static_cast<int64_t>(m_targetRecipe.number) * m_multCount;
    const int32_t plain = static_cast<int32_t>(std::min<int64_t>(raw, INT32_MAX));
    const int32_t need = FurnaceController::DiscountedAmount(plain);
    // Blue whenever the discount waives something, also where the one block always paid is all left.
    engine::Color colour = FurnaceController::DiscountWaived(plain) > 0 ? ResourceManager::skillBlue : engine::Color::White();
    const int32_t have = GameData::GetBlockCount(m_targetRecipe.block);
    std::string text = std::to_string(need);
    // Being short overrides the discount's blue. With 5 held and 12 needed the text is "5/12";
    // with 12 held it is just "12".
    if (have < need) {
        text = std::to_string(have) + "/" + text;
        colour = ResourceManager::darkred;
    }
    if (resourceCount) {
        resourceCount->text = text;
        resourceCount->color = colour;
    }
}

void FurnaceIngredientWidget::OnBlockAdded(BlockIndex block, int32_t) {
    if (!m_isEmpty && block == m_targetRecipe.block) UpdateView();
}

void FurnaceIngredientWidget::OnEnable() {
    const auto handler = engine::Delegate<void(BlockIndex, int32_t)>(this, &FurnaceIngredientWidget::OnBlockAdded);
    // Removing first keeps a single subscription when the cell is enabled again. Here and in
    // OnDisable the removal works through an equal delegate, built anew from the same object and
    // method.
    GameData::BlockAddedEvent.Remove(handler);
    GameData::BlockAddedEvent.Add(handler);
}

void FurnaceIngredientWidget::OnDisable() {
    GameData::BlockAddedEvent.Remove(engine::Delegate<void(BlockIndex, int32_t)>(this, &FurnaceIngredientWidget::OnBlockAdded));
}
