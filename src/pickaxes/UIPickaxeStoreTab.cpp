/*
 * Builds the store's rows once, then keeps them sorted and current. The first Activate picks the
 * pickaxes on offer, spawns a pooled widget for each and links the two in a map; later refreshes
 * only reorder, redraw and hide those widgets. The sorted vector decides the order on screen,
 * while the map merely finds a row's widget. Rows call back into the tab after a purchase attempt,
 * and the failure counters live here, so they are shared by all rows. BuildTab supplies the
 * template, the list and the empty text that this relies on.
 */
#include "pickaxes/UIPickaxeStoreTab.h"

// Sections: activation and refresh | buying | the template

#include <algorithm>

#include "core/PoolController.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeStoreRow.h"
#include "pickaxes/UIPickaxeStoreRow.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataPickaxes.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/TabbedMenuTemplate.h"

using namespace engine;

// ---- activation and refresh ----

void UIPickaxeStoreTab::initPickStoreData() {
    std::vector<std::shared_ptr<PickaxeStoreRow>> list;
    // Bounded by the shorter of the two lists, so the index stays valid in the display order
    // whatever the number of stored levels.
    const size_t count = std::min(GameData::pickaxeLevels.size(), PickaxeController::PickaxeRenderOrder.size());
    for (size_t i = 0; i < count; ++i) {
        const Pickaxe p = PickaxeController::PickaxeRenderOrder[i];
        using PC = PickaxeController;
        // Judged only while the list is being built. A pickaxe unlocked later keeps its row, which
        // hides through `skipped`; one that fails this test now gets no row from later refreshes.
        if (PC::IsLocked(p) && PC::IsPurchasable(p) && !PC::GetIsHidden(p) && !PC::GetIsComingSoon(p))
            list.push_back(std::make_shared<PickaxeStoreRow>(p));
    }
    const int n = static_cast<int>(list.size());
    // The pool is sized to the number of rows, and the type is added only while the pool has no
    // capacity for it, so an already filled pool is reused.
    if (itemTemplate)
        if (M8::PoolController* pool = M8::PoolController::CreatePool(kRowPool))
            if (pool->CapacityCount(itemTemplate->name) == 0) pool->AddType(itemTemplate, n, n);
    for (size_t i = 0; i < list.size() && itemTemplate && layout; ++i) {
        Transform* t = M8::PoolController::Spawn(kRowPool, itemTemplate->name, itemTemplate->name, layout.get());
        auto* widget = t ? t->gameObject()->GetComponent<UIPickaxeStoreRow>() : nullptr;
        // A row whose widget could not be spawned stays in the list without a map entry, and
        // UpdateView passes over it.
        if (!widget) continue;
        widget->targetItem = list[i];
        // Remembers the catalogue position, since sorting m_pickItems by affordability loses it.
        list[i]->originalListIndex = static_cast<int32_t>(i);
        widget->UpdateView();
        widget->parentTab = this;
        // The key is the shared pointer itself, so the map runs in address order, not display
        // order. Use m_pickItems wherever order matters.
        m_pickToWidgetDict[list[i]] = widget;
    }
    m_pickItems = std::move(list);
    UpdateView();
}

void UIPickaxeStoreTab::Activate() {
    UISubcanvas::Activate();
    if (!m_init) {
        initPickStoreData();
        m_init = true;
    }
    UpdateView();
    // Subscribes the rows only while the tab is shown; Deactivate undoes it for the same set of
    // widgets.
    for (auto& [row, widget] : m_pickToWidgetDict)
        if (widget) widget->OnActivate();
}

void UIPickaxeStoreTab::Deactivate() {
    UISubcanvas::Deactivate();
    for (auto& [row, widget] : m_pickToWidgetDict)
        if (widget) widget->OnDeactivate();
}

// Sorts, redraws and then settles the empty text. Affordable rows come first and the catalogue
// position breaks ties, which std::sort would not preserve by itself: of rows 0, 1 and 2 with only
// 2 affordable, the order becomes 2, 0, 1.
void UIPickaxeStoreTab::UpdateView() {
    // Affordability is judged on the rows as they stood before this refresh.
    std::sort(m_pickItems.begin(), m_pickItems.end(), [](const auto& a, const auto& b) {
        const bool fa = a->IsAffordable(), fb = b->IsAffordable();
        if (fa != fb) return fa;
        return a->originalListIndex < b->originalListIndex;
    });
    bool anyShown = false;
    for (size_t i = 0; i < m_pickItems.size(); ++i) {
        auto it = m_pickToWidgetDict.find(m_pickItems[i]);
        UIPickaxeStoreRow* widget = it != m_pickToWidgetDict.end() ? it->second.get() : nullptr;
        if (!widget) continue;
        // Hidden rows take a sibling index too, so the numbers on screen may have gaps but the
        // order holds.
        widget->transform()->SetSiblingIndex(static_cast<int>(i));
        widget->UpdateView();
        // Read after the widget's UpdateView, because that call runs UpdateItem on the row first.
        anyShown = anyShown || !m_pickItems[i]->skipped;
    }
    if (Localize* empty = emptyTextLoc.get()) {
        // The text must be active exactly when no row is shown, so equal values call for a switch.
        if (empty->gameObject()->activeSelf() == anyShown) empty->gameObject()->SetActive(!anyShown);
        if (!anyShown) empty->SetTerm(GetEmptyTextTerm());
    }
}

// Picks the first reason that applies, so the order of the tests matters. Once Twilight Forest is
// open, the biome reason is passed over even if biome pickaxes are still locked. A biome list too
// short to hold that entry counts as not open.
std::string UIPickaxeStoreTab::GetEmptyTextTerm() {
    using PC = PickaxeController;
    const auto twilight = static_cast<size_t>(Biomes::TwilightForest);
    const bool twilightOpen = twilight < GameData::biomesUnlocked.size() && GameData::biomesUnlocked[twilight];
    if (!PC::AllBiomePickaxesUnlocked() && !twilightOpen) return emptyNeedBiome;
    if (!PC::AllStorePickaxesUnlocked()) return emptyNeedSpecial;
    if (!PC::AllNormalChestPickaxesUnlocked()) return emptyNeedChest;
    return emptyAllUnlocked;
}

// ---- buying ----

void UIPickaxeStoreTab::CountFailedPurchase(const PickaxeStoreRow& row) {
    // Counts down over failures of any row. Starting from 6, the first five return here and the
    // sixth shows the flyby; the gap then becomes 16, then 26, and so on to 96 and finally 100,
    // where it stays.
    if (--errorCountRemaining >= 1) return;
    errorCountToPopup = std::min(errorCountToPopup + 10, 100);
    errorCountRemaining = errorCountToPopup;
    // A row without a price still resets the countdown, but there is no block to show.
    if (!row.iCost) return;
    if (PopupViewController* queue = PopupViewController::Find())
        queue->ShowPopup(std::make_shared<FlybyPopup>(row.iCost->currencyBlock, 2.5f), false);
}

// ---- the template ----

namespace {

constexpr float kRowHeight = 88;
constexpr Color kRowBack{0.2f, 0.21f, 0.28f, 1};
constexpr Color kBuy{0.25f, 0.55f, 0.32f, 1};
constexpr Color kInfo{0.3f, 0.42f, 0.62f, 1};

GameObject* LabelPickaxeStoreTab(Transform* parent, const std::string& name, int size, Vector2 anchor, Vector2 at, Vector2 wh,
                  TextAlign align = TextAlign::MiddleLeft) {
    GameObject* go = ScreenTemplates::Label(parent, name, "", size);
    // The name label in RowTemplate keeps its Localize instead, because the row changes that text
    // by term.
    Object::DestroyImmediate(go->GetComponent<Localize>());  // set in code
    ScreenTemplates::Place(go, anchor, at, wh);
    go->GetComponent<Text>()->alignment = align;
    return go;
}

Image* PicturePickaxeStoreTab(Transform* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 wh) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    ScreenTemplates::Place(go, anchor, at, wh);
    auto* image = go->GetComponent<Image>();
    // Keeps the pictures from catching taps.
    image->raycastTarget = false;
    return image;
}

// Anchored to the middle of the right edge, so a negative x in `at` counts inwards from there and
// the buttons keep their distance from that edge at any row width.
Button* ButtonAtPickaxeStoreTab(Transform* parent, const std::string& name, const std::string& term, Vector2 at, Vector2 wh, Color c) {
    GameObject* go = ScreenTemplates::ButtonWithLabel(parent, name, term, 0, 0, wh.x, wh.y);
    ScreenTemplates::Place(go, {1, 0.5f}, at, wh);
    go->GetComponent<Image>()->color = c;
    return go->GetComponent<Button>();
}

std::shared_ptr<Template> RowTemplate() {
    auto t = std::make_shared<Template>();
    t->name = "PickaxeStoreRow";
    t->build = [](Transform* parent) {
        GameObject* go = ScreenTemplates::Panel(parent, "PickaxeStoreRow", 0, 0, 0, kRowHeight);
        // Inactive until the handles and click handlers are in place; the last step of the build
        // switches the row on.
        go->SetActive(false);
        go->GetComponent<Image>()->color = kRowBack;
        auto* row = go->AddComponent<UIPickaxeStoreRow>();
        const Vector2 left{0, 0.5f};
        row->icon = PicturePickaxeStoreTab(go->transform(), "Icon", left, {46, 0}, {70, 70});
        // The term is only a placeholder until UpdateView sets the pickaxe's own.
        GameObject* name = ScreenTemplates::Label(go->transform(), "Name", "PICKAXES/WOOD", 20);
        ScreenTemplates::Place(name, left, {190, 20}, {200, 28});
        name->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
        ScreenTemplates::FitToOneLine(name, 12);
        row->nameText = name->GetComponent<Text>();
        row->nameTextLoc = name->GetComponent<Localize>();
        PicturePickaxeStoreTab(go->transform(), "StrIcon", left, {100, -14}, {18, 18})->sprite = "Textures/GUI/str-icon";
        row->strengthText = LabelPickaxeStoreTab(go->transform(), "Strength", 16, left, {144, -14}, {64, 22})->GetComponent<Text>();
        PicturePickaxeStoreTab(go->transform(), "CritIcon", left, {186, -14}, {18, 18})->sprite = "Textures/GUI/crit-icon";
        row->critText = LabelPickaxeStoreTab(go->transform(), "Critical", 16, left, {232, -14}, {70, 22})->GetComponent<Text>();
        row->powerIcon = PicturePickaxeStoreTab(go->transform(), "PowerIcon", left, {284, -14}, {24, 24});
        row->powerIcon->color = ResourceManager::powColor;
        row->costIcon = PicturePickaxeStoreTab(go->transform(), "CostIcon", {1, 0.5f}, {-190, -14}, {22, 22});
        row->costText = LabelPickaxeStoreTab(go->transform(), "Cost", 16, {1, 0.5f}, {-226, 14}, {130, 24}, TextAlign::MiddleCenter)
                            ->GetComponent<Text>();
        row->buyButton = ButtonAtPickaxeStoreTab(go->transform(), "BuyButton", "UI_MENUS/BUY", {-96, 0}, {92, 56}, kBuy);
        // Bound inside the build function, so that each row built from the template calls its own
        // component.
        row->buyButton->onClick.Add(Action(row, &UIPickaxeStoreRow::OnBuyButton));
        ButtonAtPickaxeStoreTab(go->transform(), "InfoButton", "UI_MENUS/PICKAXE_INFO_BUTTON", {-24, 0}, {40, 56}, kInfo)
            ->onClick.Add(Action(row, &UIPickaxeStoreRow::OnInfoButton));
        go->SetActive(true);
        return go;
    };
    return t;
}

} // namespace

GameObject* UIPickaxeStoreTab::BuildTab(Transform* parent) {
    GameObject* panel = TabbedMenuTemplate::TabPanel(parent, "PickaxeStoreTab");
    auto* tab = panel->AddComponent<UIPickaxeStoreTab>();
    tab->itemTemplate = RowTemplate();
    GameObject* area = ScreenTemplates::Panel(panel->transform(), "ListArea", 0, 0, 0, 0);
    RectOf(area)->StretchToParent();
    area->GetComponent<Image>()->color = {0, 0, 0, 0.2f};
    VerticalLayoutGroup* column = TabbedMenuTemplate::ScrollingColumn(area, "List", 6);
    column->padding.left = column->padding.right = column->padding.top = 6;
    // New rows are spawned under this transform, so it has to be the scrolling column and not the
    // area around it.
    tab->layout = RectOf(column->gameObject());

    GameObject* empty = ScreenTemplates::Label(panel->transform(), "EmptyText", emptyAllUnlocked, 22);
    ScreenTemplates::Place(empty, {0.5f, 0.5f}, {0, 0}, {460, 200});
    empty->GetComponent<Text>()->alignment = TextAlign::MiddleCenter;
    tab->emptyTextLoc = empty->GetComponent<Localize>();
    // Starts hidden; UpdateView shows it when no row is on offer.
    empty->SetActive(false);
    panel->SetActive(true);
    return panel;
}
