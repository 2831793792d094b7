/*
 * Draws one slot from its GearItem and handles a tap on it. Drawing is driven by events:
 * UpdateView subscribes to the item and asks it to refresh, and the item's OnItemUpdated then runs
 * _UpdateView, which does the drawing and normally ends the subscription. subscribedTo_ remembers
 * which item that subscription is on, since gearItem can be replaced from outside at any time. The
 * leaderboard place of a boss is filled in later by a callback, which first checks that the slot
 * still shows the same item.
 */
#include "items/UIGearInventoryItem.h"

#include "backend/PFUserData.h"
#include "bosses/BossControllerNew.h"
#include "bosses/BossData.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/GearItem.h"
#include "items/GearStoreItem.h"
#include "items/UIGearInfoPopup.h"
#include "mining/UIMythicalBlockPopup.h"
#include "progression/RecordsController.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"

using namespace engine;

// Works on subscribedTo_ and not on gearItem, because SpawnChildren assigns the new gearItem
// before it calls UpdateView. If the old item is gone there is nothing to remove, and a second
// call does nothing.
void UIGearInventoryItem::Unsubscribe() {
    if (std::shared_ptr<GearItem> item = subscribedTo_.lock())
        item->OnItemUpdated.Remove(Action(this, &UIGearInventoryItem::_UpdateView));
    subscribedTo_.reset();
}

void UIGearInventoryItem::UpdateView() {
    if (!gearItem) return;
    Unsubscribe();  // one redraw per call, on whichever item the slot shows now
    // Subscribed before UpdateItem, so an update raised during that call is not missed.
    gearItem->OnItemUpdated.Add(Action(this, &UIGearInventoryItem::_UpdateView));
    subscribedTo_ = gearItem;
    gearItem->UpdateItem();
}

void UIGearInventoryItem::_UpdateView() {
    // The group's showing check may have started the icon's load before this slot asked: stay
    // for its arrival, or the slot would keep an empty icon until the next showing.
    if (!gearItem || !gearItem->IconLoading()) Unsubscribe();
    if (!gearItem) return;
    if (gearItem->hidden || gearItem->skipped) gameObject()->SetActive(false);
    if (fadeGroup) Tween::Alpha(gameObject(), 1.0f, 0.3f).setEase(Ease::OutQuad);
    if (icon) icon->sprite = gearItem->Img;
    if (lockedRoot) lockedRoot->SetActive(!gearItem->unlocked);
    // A recycled slot may still show the place of another boss. It stays blank until the answer
    // arrives.
    if (bottomRightText) bottomRightText->text.clear();
    if (gearItem->iType != Struts::ItemType::Boss) return;

    const std::shared_ptr<BossData> data = BossControllerNew::GetBossData(static_cast<BossType>(gearItem->itemIndex));
    const std::string board = data ? RecordsController::GetLeaderboardForRecord(data->BossRecord) : std::string();
    if (board.empty()) return;
    // The slot may be recycled (or gone) by the time the backend answers.
    Handle<UIGearInventoryItem> self(this);
    // Held weakly, so a pending request does not keep the item alive. If the slot has moved from
    // boss A to boss B by then, the answer for A is dropped.
    std::weak_ptr<GearItem> askedFor = gearItem;
    PFUserData::GetLeaderboardAroundPlayer(board, 1, false, [self, askedFor](const platform::Backend::Leaderboard& board) {
        UIGearInventoryItem* slot = self.get();
        if (!slot || !slot->bottomRightText || slot->gearItem != askedFor.lock()) return;
        // Positions count from 0, so position 0 is shown as "#1". An answer without entries leaves
        // the corner blank.
        slot->bottomRightText->text = board.entries.empty() ? std::string() : "#" + std::to_string(board.entries.front().position + 1);
    });
}

void UIGearInventoryItem::OnItemClick() {
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens || !gearItem) return;
    if (gearItem->iType == Struts::ItemType::MythicalItem) {
        screens->Show(UIMythicalBlockPopup::PrefabScreenName);
        if (auto* popup = screens->GetScreenComponent<UIMythicalBlockPopup>()) {
            popup->IsInventoryPopup = true;
            // The machine popup takes a store item, so one is made here for the same index.
            // IsInventoryPopup is set before it is assigned.
            popup->AssignItem(std::make_shared<GearStoreItem>(Struts::ItemType::MythicalItem, gearItem->itemIndex));
        }
        return;
    }
    screens->Show(UIGearInfoPopup::kScreenName);
    if (auto* popup = screens->GetScreenComponent<UIGearInfoPopup>()) popup->SetGearItem(*gearItem);
}

// The shared group lists can outlive a slot, so a subscription left behind would call into a
// destroyed one.
void UIGearInventoryItem::OnDestroy() { Unsubscribe(); }

// ---- the template ----

std::shared_ptr<Template> UIGearInventoryItem::SlotTemplate() {
    auto t = std::make_shared<Template>();
    t->name = "UIGearInventoryItem";
    t->build = [](Transform* parent) {
        GameObject* go = ScreenTemplates::Panel(parent, "UIGearInventoryItem", 0, 0, kSlotSize, kSlotSize);
        go->SetActive(false);
        go->GetComponent<Image>()->color = {0.24f, 0.25f, 0.32f, 1};
        auto* slot = go->AddComponent<UIGearInventoryItem>();
        slot->fadeGroup = go->AddComponent<CanvasGroup>();
        // Starts invisible. The first _UpdateView fades it in to full alpha over 0.3 seconds.
        slot->fadeGroup->alpha = 0;
        go->AddComponent<Button>()->onClick.Add(Action(slot, &UIGearInventoryItem::OnItemClick));
        GameObject* iconGo = ScreenTemplates::Panel(go->transform(), "Icon", 0, 0, 0, 0);
        ScreenTemplates::Place(iconGo, {0.5f, 0.5f}, {0, 0}, {52, 52});
        slot->icon = iconGo->GetComponent<Image>();
        slot->icon->color = Color::White();
        // The icon and the lock shade lie over the slot and ignore taps, so that the slot's own
        // button gets them.
        slot->icon->raycastTarget = false;
        GameObject* lock = ScreenTemplates::Panel(go->transform(), "Locked", 0, 0, 0, 0);
        RectOf(lock)->StretchToParent();
        lock->GetComponent<Image>()->color = {0.05f, 0.05f, 0.07f, 0.65f};
        lock->GetComponent<Image>()->raycastTarget = false;
        slot->lockedRoot = lock;
        GameObject* corner = ScreenTemplates::Label(go->transform(), "Corner", "", 14);
        ScreenTemplates::Place(corner, {1, 0}, {-16, 9}, {32, 18});
        slot->bottomRightText = corner->GetComponent<Text>();
        go->SetActive(true);
        return go;
    };
    return t;
}
