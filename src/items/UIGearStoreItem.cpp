/*
 * Shows one row of the gear store and carries out a purchase from it. The cell is recycled:
 * whatever targetItem it holds is refreshed and drawn by UpdateView, on activation, on a cell
 * refresh, and when the block that pays for it is gained. A tap on the buy button goes through
 * OnBuyButton, which lets Purchase pay and grant according to the item's type and then handles the
 * flying icon, the save, the count of failed tries and the list. That count is kept in static
 * fields of the tab, so all rows share it.
 */
#include "items/UIGearStoreItem.h"

#include <limits>

#include "backend/PFCloudSave.h"
#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/Delegate.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/BossPPSItemData.h"
#include "items/GearStoreItem.h"
#include "items/GearStoreScrollController.h"
#include "items/PPSBiomeItems.h"
#include "items/RunicDust.h"
#include "items/SeasonalGear.h"
#include "items/UIGearStoreTab.h"
#include "items/UISpendRunicPopup.h"
#include "mining/InventoryPop.h"
#include "mining/MythicalBlockController.h"
#include "mining/UIMythicalBlockPopup.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataStore.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupLook.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {
using Kind = Struts::ItemType;
constexpr const char* kMythicalPopup = "MythicalBlockPopup";
constexpr float kFlightSeconds = 0.8f;
constexpr float kFlybySeconds = 2.5f;
} // namespace

// ---- shown and refreshed ----

void UIGearStoreItem::OnActivate() {
    // The flag keeps repeated activations down to one subscription. With two, each added block
    // would redraw the row twice.
    if (!subscribed_) GameData::BlockAddedEvent.Add(Delegate<void(BlockIndex, int32_t)>(this, &UIGearStoreItem::GameData_BlockAddedEvent));
    subscribed_ = true;
    UpdateView();
}

void UIGearStoreItem::OnDeactivate() {
    if (subscribed_) GameData::BlockAddedEvent.Remove(Delegate<void(BlockIndex, int32_t)>(this, &UIGearStoreItem::GameData_BlockAddedEvent));
    subscribed_ = false;
}

// A row destroyed while active must leave the event too. After an ordinary deactivation the flag
// is already false and this does nothing.
void UIGearStoreItem::OnDestroy() { OnDeactivate(); }

void UIGearStoreItem::RefreshCellView() {
    RecyclingCell::RefreshCellView();
    UpdateView();
}

void UIGearStoreItem::GameData_BlockAddedEvent(BlockIndex blockIndex, int32_t) {
    // Blocks of other kinds cannot change this row's price colour, so they cause no redraw. The
    // amount added is not needed, since UpdateView works from the refreshed item.
    if (targetItem && targetItem->iCost && targetItem->iCost->currencyBlock == blockIndex) UpdateView();
}

// Safe to call on a cell without an item, where it leaves everything as it was. Each widget is
// looked up through its handle and passed over when missing.
void UIGearStoreItem::UpdateView() {
    if (!targetItem) return;
    GearStoreItem& row = *targetItem;
    // Refreshes the labels, pictures and flags that all the lines below read.
    row.UpdateItem();
    if (GameObject* root = mythicalRoot.get()) root->SetActive(row.iType == Kind::MythicalItem);
    if (Text* effect = effectText.get()) {
        effect->color = row.usesSpecialSubLabelColor ? row.SpecialSubLabelColor : whiteColor;
        effect->text = row.subLabel;
    }
    if (Text* name = nameText.get()) {
        Localize* loc = nameLoc.get();
        LocalizationParamsManager* params = nameParams.get();
        const size_t parts = row.multiTerms.size();
        if (!row.useLoc || !loc) {
            // A recycled cell may still carry the term of its previous row, so it is cleared
            // before the plain label is written.
            if (loc) loc->SetTerm("");
            name->text = row.label;
        } else if (row.multiTermName && params && (parts == 2 || parts == 3)) {
            // The parts are already translated; the last one set fills the text.
            params->SetParameterValue(Localizer::ONE_KEY, row.multiTerms[0], false);
            // The flag is true only on the last parameter of either branch, after the term is set,
            // so the text is filled once with all its parts. With two parts that is TWO_KEY, with
            // three it is THREE_KEY.
            if (parts == 2) {
                loc->SetTerm(Localizer::GEAR_TWO_COMBO_TERM);
                params->SetParameterValue(Localizer::TWO_KEY, row.multiTerms[1], true);
            } else {
                loc->SetTerm(Localizer::GEAR_THREE_COMBO_TERM);
                params->SetParameterValue(Localizer::TWO_KEY, row.multiTerms[1], false);
                params->SetParameterValue(Localizer::THREE_KEY, row.multiTerms[2], true);
            }
        } else {
            // Also taken by a name in several parts when their number is neither 2 nor 3, or when
            // there is no parameter manager.
            loc->SetTerm(row.nameLocKey);
        }
    }
    if (Text* price = priceText.get()) {
        price->text = row.costLabel;
        // A price the player cannot pay gets the colour for a shortfall, chosen to suit this text.
        price->color = row.affordable() ? whiteColor : PopupLook::PriceShortFor(*price);
    }
    if (Image* cost = costTypeImage.get()) cost->sprite = row.blockImg;
    if (Image* icon = itemIcon.get()) icon->sprite = row.itemImg;
    if (Image* glow = itemGlow.get()) {
        glow->sprite = row.glowImg.empty() ? glowDummyTexture : row.glowImg;
        // Without a glow picture a plain image would draw a solid square of the tint.
        glow->color = glow->sprite.empty() ? Color::Clear() : row.GlowColor;
    }
}

// ---- buying ----

bool UIGearStoreItem::Purchase() {
    // targetItem must be set, which OnBuyButton checks. The result is true only if the item was
    // bought during this call.
    GearStoreItem& row = *targetItem;
    switch (row.iType) {
    case Kind::Equipment: return row.iCost && GameData::upgradePPSItem(static_cast<PPSEquipment>(row.itemIndex), *row.iCost);
    case Kind::BiomeSpecific: return PPSBiomeItems::AttemptPurchase(static_cast<BiomeItem>(row.itemIndex));
    case Kind::SeasonalTreasure: return SeasonalGear::AttemptTreasurePurchase(static_cast<SeasonalTreasure>(row.itemIndex));
    case Kind::MythicalItem: {
        // Refused before paying: a machine that cannot rise would take the blocks and give nothing.
        const auto machine = static_cast<MythicalPPSItemType>(row.itemIndex);
        if (row.skipped || !row.iCost || !MythicalBlockController::CanUpgradeItem(machine)) return false;
        // Payment comes before the upgrade, so a failed payment leaves the machine as it was.
        if (!row.iCost->AttemptPurchase()) return false;
        MythicalBlockController::UpgradeMythicItem(machine);
        AudioManager::Play(ResourceManager::AudioLabel::ChestItemSpecial);
        return true;
    }
    case Kind::BossPPSItem: {
        // Refused before paying, as above: an item past its level limit would give nothing.
        const BossPPSItemData* data = BossPPSItemData::Find(static_cast<Struts::BossPPSItem>(row.itemIndex));
        if (!data || !data->ShowInStore() || !row.iCost) return false;
        if (!row.iCost->AttemptPurchase()) return false;
        auto& level = GameData::bossItemLevels[static_cast<size_t>(row.itemIndex)];
        // Stops at the largest int32_t, because adding one more would overflow.
        if (level < std::numeric_limits<int32_t>::max()) ++level;
        GameData::updatePPS();
        AudioManager::Play(ResourceManager::AudioLabel::ChestItemSpecial);
        return true;
    }
    // Only opens a dialog: an error if the powerup is not available, another if the dust does not
    // cover the cost, otherwise the confirmation. A cost equal to the dust in hand is enough.
    case Kind::StorePowerup: {
        const auto p = static_cast<Struts::StorePowerups>(row.itemIndex);
        if (!GameData::StorePowerup_available(p)) {
            UISimplePopup::CreatePopup("UI_POPUP/STORE_ERROR_TITLE", "UI_POPUP/STORE_ERROR_BODY", true);
        } else if (!row.iCost || RunicDust::GetCount() < row.iCost->cost) {
            UISimplePopup::CreatePopup("UI_POPUP/RUNIC_CONFIRM_ERROR_TITLE", "UI_POPUP/RUNIC_CONFIRM_ERROR_BODY", true);
        } else {
            // Copied, because the confirmation runs after this method has returned, when the row
            // may hold another cost. The player pays the price that was shown.
            const ItemCost price = *row.iCost;
            UISpendRunicPopup::CreateModal(Localizer::GetTermKey(p).value_or(""), "UI_POPUP/SPENDRUNIC_GENERIC_BODY",
                                           std::string(engine::EnumName(p)), price.cost,
                                           [p, price] { GameData::attemptStorePowerupPurchase(p, price); },
                                           Localizer::GetLocalString(p), false, true, nullptr);
        }
        return false;  // bought, if at all, in the confirmation
    }
    default: return false;
    }
}

// The order matters here: note the old state, buy, refresh the item, react to the result, and only
// then touch the list, which can reassign this cell.
void UIGearStoreItem::OnBuyButton() {
    if (!targetItem) return;
    std::shared_ptr<GearStoreItem> row = targetItem;  // the refreshes below may hand this cell another row
    // Read before the purchase, since the refresh afterwards can change it.
    const bool wasSkipped = row->skipped;
    // Where the flying icon starts: the position of the icon's pivot and its size, taken before
    // anything is redrawn. Without an icon it stays all zero.
    Rect origin{};
    if (Image* icon = itemIcon.get()) {
        RectTransform* r = RectOf(icon->gameObject());
        const Vector2 at = r->WorldPivot();
        const Rect size = r->rect();
        origin = {at.x, at.y, size.width, size.height};
    }
    const bool success = Purchase();
    row->UpdateItem();
    if (success) {
        if (row->showGUIpop)
            if (auto* pop = ComponentCast<InventoryPop>(ResourceManager::inventoryPop.get()))
                pop->TweenIntoPopCanvas(row->itemImg, origin, kFlightSeconds, 0, Ease::InSine, true, InventoryPop::BUTTONINDEX_INVENTORY);
        // Saved only after a purchase that went through here. Store powerups return false from
        // Purchase and so do not reach this line.
        PFCloudSave::AttemptSave(false);
        row->UpdateItem();
    } else if (row->iCost && !row->RunicPriced() && row->iType != Kind::StorePowerup) {
        // Counts a failed try towards the hint about the missing block. Runic prices are left out,
        // and so are powerups, which return false even when their confirmation opens.
        IncrementErrorCount(row->iCost->currencyBlock);
    }
    // The cell may have no tab, or the tab no list. The purchase still counts and only the list
    // steps are left out.
    UIGearStoreTab* tab = parentTab.get();
    GearStoreScrollController* list = tab ? tab->scrollController.get() : nullptr;
    // The row leaves the list if it was already skipped before the tap or became so through the
    // purchase, for example when its item has nothing further to sell.
    if (list && (wasSkipped || row->skipped)) {
        list->Remove(row);
        list->RefreshActiveData();
    }
    // Redraws the other rows too, even after a failure, since a purchase can change what they can
    // afford.
    if (list) list->UpdateView();
}

// Shows the hint only after a number of failures, and waits longer each time. With 1 remaining and
// a threshold of 10, this failure shows the hint and sets both to 20, so the next one comes 20
// failures later. The threshold stops at 100: from 95 it goes to 100, not 105.
void UIGearStoreItem::IncrementErrorCount(BlockIndex block) {
    --UIGearStoreTab::errorCountRemaining;
    if (UIGearStoreTab::errorCountRemaining >= 1) return;
    UIGearStoreTab::errorCountToPopup = std::min(UIGearStoreTab::errorCountToPopup + 10, 100);
    UIGearStoreTab::errorCountRemaining = UIGearStoreTab::errorCountToPopup;
    if (PopupViewController* popups = PopupViewController::Find())
        popups->ShowPopup(std::make_shared<FlybyPopup>(block, kFlybySeconds), false);
}

void UIGearStoreItem::OnMythicalButton() {
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) return;
    manager->Show(kMythicalPopup);
    if (auto* popup = manager->GetScreenComponent<UIMythicalBlockPopup>()) {
        // Set before the item is assigned, and set each time, because the inventory slot opens the
        // same popup with true.
        popup->IsInventoryPopup = false;
        // Hands over the row's own item and not a copy, so the popup and this row work on the same
        // object.
        popup->AssignItem(targetItem);
    }
}

// ---- the template ----

namespace {

constexpr Color kRowBack{0.2f, 0.22f, 0.29f, 1};
constexpr Color kBuy{0.25f, 0.55f, 0.32f, 1};

// Creates a label with empty text, which UpdateView fills in later.
Text* TextAtGearStoreItem(Transform* parent, const std::string& name, int size, Vector2 anchor, Vector2 at, Vector2 wh, TextAlign align) {
    GameObject* go = ScreenTemplates::Label(parent, name, "", size);
    ScreenTemplates::Place(go, anchor, at, wh);
    auto* text = go->GetComponent<Text>();
    text->alignment = align;
    return text;
}

Image* ImageAt(Transform* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 wh) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    ScreenTemplates::Place(go, anchor, at, wh);
    auto* image = go->GetComponent<Image>();
    // Pictures ignore taps. The one inside the buy button would otherwise take those meant for the
    // button.
    image->raycastTarget = false;
    return image;
}

} // namespace

std::shared_ptr<Template> UIGearStoreItem::CellTemplate() {
    auto t = std::make_shared<Template>();
    t->name = "UIGearStoreItem";
    t->build = [](Transform* parent) {
        GameObject* go = CreateUIObject("UIGearStoreItem", parent);
        // Inactive while the parts are made and linked, so the row does not become active with
        // half its handles empty.
        go->SetActive(false);
        auto* row = go->AddComponent<UIGearStoreItem>();
        Image* back = ImageAt(go->transform(), "Back", {0.5f, 0.5f}, {0, 0}, {0, 0});
        RectOf(back->gameObject())->StretchToParent();
        // Set after the stretch, which makes the back fill the cell. This leaves a margin of 6 at
        // the sides and 4 at the top and bottom.
        RectOf(back->gameObject())->set_offsetMin({6, 4});
        RectOf(back->gameObject())->set_offsetMax({-6, -4});
        back->color = kRowBack;
        const Vector2 left{0, 0.5f}, right{1, 0.5f};
        row->glowDummyTexture = "";
        // Made before the icon so that it lies behind it. Both are at the same place, and the glow
        // is 16 larger each way, so its edge stays visible around the icon.
        row->itemGlow = ImageAt(go->transform(), "Glow", left, {56, 0}, {88, 88});
        row->itemIcon = ImageAt(go->transform(), "Icon", left, {56, 0}, {72, 72});
        row->itemIcon->color = Color::White();
        Text* name = TextAtGearStoreItem(go->transform(), "Name", 22, left, {235, 16}, {240, 34}, TextAlign::MiddleLeft);
        ScreenTemplates::FitToOneLine(name->gameObject(), 12);
        row->nameText = name;
        row->nameLoc = name->GetComponent<Localize>();
        // Needed for names in several parts. Without it UpdateView falls back to the single term.
        row->nameParams = name->gameObject()->AddComponent<LocalizationParamsManager>();
        row->effectText = TextAtGearStoreItem(go->transform(), "Effect", 18, left, {235, -18}, {240, 28}, TextAlign::MiddleLeft);

        GameObject* buy = ScreenTemplates::Panel(go->transform(), "BuyButton", 0, 0, 0, 0);
        ScreenTemplates::Place(buy, right, {-80, 0}, {136, 64});
        buy->GetComponent<Image>()->color = kBuy;
        row->buyButton = buy->AddComponent<Button>();
        row->buyButton->onClick.Add(Action(row, &UIGearStoreItem::OnBuyButton));
        row->costTypeImage = ImageAt(buy->transform(), "CostType", left, {22, 0}, {30, 30});
        row->costTypeImage->color = Color::White();
        row->priceText = TextAtGearStoreItem(buy->transform(), "Price", 20, left, {82, 0}, {84, 40}, TextAlign::MiddleCenter);
        ScreenTemplates::FitToOneLine(row->priceText->gameObject(), 10);

        GameObject* info = ScreenTemplates::ButtonWithLabel(go->transform(), "MythicalInfo", "", 0, 0, 36, 36);
        ScreenTemplates::Place(info, right, {-166, 24}, {36, 36});
        info->GetComponent<Image>()->color = {0, 0.8f, 0.9f, 1};
        info->GetComponent<Button>()->onClick.Add(Action(row, &UIGearStoreItem::OnMythicalButton));
        row->mythicalRoot = info;
        // Hidden until UpdateView finds a mythical item in the row.
        info->SetActive(false);
        // No item is assigned yet, so an UpdateView set off by this activation returns at once.
        go->SetActive(true);
        return go;
    };
    return t;
}
