/*
 * Shows a price against the player's holdings and carries out the purchase. Inventory events
 * redraw the label, while a button press goes to AttemptPurchase either directly or through a
 * confirmation popup. The outcome is reported through the success or failure event.
 */
#include "chests/rewards/ItemCostHelper.h"

#include "chests/ItemCost.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "items/UISpendRunicPopup.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "ui/GUIUtil.h"
#include "ui/PopupLook.h"

namespace {
using Handler = engine::Delegate<void(BlockIndex, int32_t)>;
}

void ItemCostHelper::OnEnable() {
    UpdateBlockCost();
    const Handler handler(this, &ItemCostHelper::blockBreakEvent);
    // Removed before being added, so enabling the button again leaves one subscription; it is
    // dropped in OnDestroy.
    GameData::BlockAddedEvent.Remove(handler);
    GameData::BlockAddedEvent.Add(handler);
}

void ItemCostHelper::OnDestroy() { GameData::BlockAddedEvent.Remove(Handler(this, &ItemCostHelper::blockBreakEvent)); }

void ItemCostHelper::blockBreakEvent(BlockIndex, int32_t) { UpdateBlockCost(); }

void ItemCostHelper::UpdateBlockCost() {
    engine::Text* label = blockCostText.get();
    if (!label) return;
    if (blockCost == 0) {
        label->text = "FREE";
        label->color = PopupLook::kPriceFree;
        return;
    }
    const int32_t have = blockIndexCost == BlockIndex::Runic ? RunicDust::GetCount() : GameData::GetBlockCount(blockIndexCost);
    // Only the price is shortened above 9999; the held amount before the slash stays in full.
    const std::string price =
        blockCost > 9999 ? GUIUtil::SuffixifyFloat(static_cast<float>(blockCost)) : std::to_string(blockCost);
    if (have < blockCost) {
        label->text = std::to_string(have) + "/" + price;
        label->color = PopupLook::PriceShortFor(*label);
    } else {
        label->text = price;
        label->color = engine::Color::White();
    }
}

void ItemCostHelper::OnButtonAttemptPurchase() {
    // A runic price the player cannot meet skips the confirmation and goes straight to
    // AttemptPurchase, whose failure branch offers more runic.
    if (blockIndexCost == BlockIndex::Runic && RunicDust::GetCount() >= blockCost && blockCost > 0) {
        // The popup can outlive this button, so the callback holds a handle and checks it before
        // paying.
        engine::Handle<ItemCostHelper> self(this);
        UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_GENERIC_TITLE", "UI_POPUP/SPENDRUNIC_GENERIC_BODY",
                                       gameObject()->name(), blockCost,
                                       [self] {
                                           if (self) self->AttemptPurchase();
                                       },
                                       engine::LocalizationManager::GetTranslation(ItemTerm), true, true, nullptr);
        return;
    }
    AttemptPurchase();
}

void ItemCostHelper::AttemptPurchase() {
    // Built without the store discount, so the amount charged is the blockCost the label shows.
    const ItemCost price(blockIndexCost, blockCost, false);
    if (GameData::AttemptToSpendCurrency(price, "ItemCostHelper")) {
        // The block is granted before the event, so listeners already find it in the inventory.
        if (ShouldAwardBlock) GameData::AddBlockToInventory(blockIndexAward, blockAwardAmount, false, 1);
        OnSuccessPurchase.Invoke(blockCost);
        // Redrawn last, because a listener may have set a new price.
        UpdateBlockCost();
        return;
    }
    OnFailAttemptPurchase.Invoke();
    if (blockIndexCost == BlockIndex::Runic) UISpendRunicPopup::CreateBuyMorePopup(blockCost, false);
}
