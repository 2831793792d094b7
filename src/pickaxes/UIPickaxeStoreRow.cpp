/*
 * Draws one store row from its PickaxeStoreRow and turns taps into purchases or an info popup. A
 * full refresh first lets the data object recompute itself and then copies its fields into the
 * widgets, while a block gain redraws the price alone. The parent tab calls OnActivate and
 * OnDeactivate, which bound the time the row listens to the game data, and purchase results go
 * back to that tab for counting and re-sorting.
 */
#include "pickaxes/UIPickaxeStoreRow.h"

#include "engine/Delegate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeInfoPopup.h"
#include "pickaxes/PickaxeStoreRow.h"
#include "pickaxes/UIPickaxeStoreTab.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPickaxes.h"
#include "ui/PopupLook.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {
// Builds the same object-and-method pair for adding and removing; Remove finds the subscription by
// that pair, so both sides have to go through here.
auto Added(UIPickaxeStoreRow* row) {
    return Delegate<void(BlockIndex, int32_t)>(row, &UIPickaxeStoreRow::GameData_BlockAddedEvent);
}
} // namespace

void UIPickaxeStoreRow::OnActivate() {
    GameData::BlockAddedEvent.Remove(Added(this));  // never twice
    GameData::BlockAddedEvent.Add(Added(this));
}

void UIPickaxeStoreRow::OnDeactivate() { GameData::BlockAddedEvent.Remove(Added(this)); }

// Covers a row destroyed while its tab is still shown, which would otherwise leave the event
// pointing at a dead object.
void UIPickaxeStoreRow::OnDestroy() { OnDeactivate(); }

// Blocks other than the row's own currency are ignored. The row keeps its place in the list even
// if it has just become affordable; the tab re-sorts on its next UpdateView.
void UIPickaxeStoreRow::GameData_BlockAddedEvent(BlockIndex block, int32_t) {
    if (targetItem && targetItem->iCost && targetItem->iCost->currencyBlock == block) UpdateCost();
}

void UIPickaxeStoreRow::UpdateView() {
    PickaxeStoreRow* row = targetItem.get();
    if (!row) return;
    row->UpdateItem();
    if (Image* i = icon.get()) i->sprite = PickaxeController::PicturePath(row->pick, std::nullopt, true);
    if (Localize* l = nameTextLoc.get()) l->SetTerm(row->labelTerm);
    UpdateCost();
    if (Image* i = costIcon.get()) i->sprite = row->currencyCostTex;
    if (Text* t = critText.get()) t->text = row->critStr;
    if (Text* t = strengthText.get()) t->text = row->strRank;
    if (Image* i = powerIcon.get()) i->sprite = row->powIcon;
    // Equal values mean the row is in the wrong state: active while skipped, or inactive while
    // offered. SetActive is therefore called only on a real change.
    if (hideSelf && gameObject()->activeSelf() == row->skipped) gameObject()->SetActive(!row->skipped);
}

// With a cost of 10 and 3 blocks held, the text is "3/" followed by the price label, in the
// short-of-price colour; from 10 held on, the label stands alone in white.
void UIPickaxeStoreRow::UpdateCost() {
    PickaxeStoreRow* row = targetItem.get();
    Text* t = costText.get();
    if (!row || !row->iCost || !t) return;
    const int32_t held = PickaxeStoreRow::HeldForPrice(*row->iCost);
    if (held < row->iCost->cost) {
        t->text = std::to_string(held) + "/" + row->costLabelSuffix;
        t->color = PopupLook::PriceShortFor(*t);
    } else {
        t->text = row->costLabelSuffix;
        t->color = Color::White();
    }
}

void UIPickaxeStoreRow::OnBuyButton() {
    PickaxeStoreRow* row = targetItem.get();
    UIPickaxeStoreTab* tab = parentTab.get();
    if (!row || !row->iCost) return;
    // Held while the purchase runs: a successful buy goes back to the root screen.
    const std::shared_ptr<PickaxeStoreRow> keep = targetItem;
    if (GameData::purchasePickaxeWithBlock(row->pick, *row->iCost)) {
        if (tab) tab->UpdateView();
        if (UIScreenManager* manager = UIScreenManager::Instance.get()) manager->BackToRoot();
    } else if (tab) {
        tab->CountFailedPurchase(*row);
    }
    // Reached after success and failure alike. The tab is read from its handle again because `tab`
    // was taken before the purchase and the return to the root screen.
    if (UIPickaxeStoreTab* again = parentTab.get()) again->UpdateView();
}

void UIPickaxeStoreRow::OnInfoButton() {
    if (!targetItem) return;
    if (PopupViewController* queue = PopupViewController::Find())
        queue->ShowPopup(std::make_shared<PickaxeInfoPopup>(targetItem->pick), false);
}
