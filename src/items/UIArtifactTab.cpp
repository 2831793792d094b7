/*
 * Keeps a scrolling grid in step with the player's artifacts and builds the objects it is made of.
 * BuildTab wires the panel; Activate prepares the widget pool, subscribes to artifact changes and
 * runs PopulateArtifacts, which redraws the counters, entries, cell order and content height
 * together. Entry i of m_widgets shows artifact i of the sorted list, so a redraw may hand a
 * widget a different artifact. Buying a slot and trashing all ask in a popup first and act in its
 * callback.
 */
#include "items/UIArtifactTab.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "core/PoolController.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "items/ArtifactController.h"
#include "items/UIArtifactDustCount.h"
#include "items/UIArtifactWidget.h"
#include "items/UISpendRunicPopup.h"
#include "progression/PrestigeController.h"
#include "state/GameBalance.h"
#include "tutorials/TutorialController.h"
#include "ui/IconArt.h"
#include "ui/ScreenTemplates.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabArrowIndicator.h"

using namespace engine;

// Sections: activation · the list · buttons · the templates.

namespace {
// The grid layout, the entry template and the height sum in PopulateArtifacts share these sizes.
// Five columns take 5 * 92 + 4 * 6 = 484 units, plus 6 of left padding.
constexpr float kCellW = 92, kCellH = 112, kSpacing = 6;
constexpr int kColumns = 5;
} // namespace

// ---- activation ----

void UIArtifactTab::Activate() {
    UISubcanvas::Activate();
    const Action populate(this, &UIArtifactTab::PopulateArtifacts);
    // Removing first keeps the subscription single when Activate runs twice without a Deactivate
    // between; a second copy would rebuild the list twice for one change.
    ArtifactController::OnArtifactChange.Remove(populate);
    ArtifactController::OnArtifactChange.Add(populate);
    // The pool is prepared once per tab. Without a prototype m_init stays false, so a later
    // activation tries again. The capacity test keeps the type from being added to a pool that
    // already has it.
    if (!m_init && widgetPrototype) {
        if (M8::PoolController* pool = M8::PoolController::CreatePool(kWidgetPool))
            if (pool->CapacityCount(widgetPrototype->name) == 0) pool->AddType(widgetPrototype, 20, 20);
        m_init = true;
    }
    // Needs the pool from above, since it spawns widgets. The loop after it then reaches the new
    // ones too.
    PopulateArtifacts();
    for (const auto& w : m_widgets)
        if (UIArtifactWidget* widget = w.get()) widget->OnActivate();
}

void UIArtifactTab::Deactivate() {
    UISubcanvas::Deactivate();
    // An Action built from the same object and method matches the one added in Activate, so it
    // need not be stored. Changes missed while hidden are caught up by the next Activate.
    ArtifactController::OnArtifactChange.Remove(Action(this, &UIArtifactTab::PopulateArtifacts));
    for (const auto& w : m_widgets)
        if (UIArtifactWidget* widget = w.get()) widget->OnDeactivate();
}

// ---- the list ----

void UIArtifactTab::PopulateArtifacts() {
    // Sorting comes first because the position in this list decides which widget shows an artifact
    // and where the divider falls.
    ArtifactController::SortArtifacts();
    const auto& artifacts = ArtifactController::GetAllArtifacts();
    const int32_t equipped = ArtifactController::NumEquipped();
    const int32_t slots = ArtifactController::numArtifactSlots();
    if (LocalizationParamsManager* p = numEquipTextParam.get())
        p->SetParameterValue(Localizer::NUM_KEY, std::to_string(equipped) + " / " + std::to_string(slots));
    const auto held = static_cast<int32_t>(artifacts.size());
    if (GameObject* row = numArtifactTextRow.get()) {
        // The limit itself does not count: 24 held hides the row, 25 shows it.
        const bool large = held > kCollectionCounterAbove;
        if (row->activeSelf() != large) row->SetActive(large);
        if (large)
            if (LocalizationParamsManager* p = numArtifactTextParam.get())
                p->SetParameterValue(Localizer::NUM_KEY,
                                     std::to_string(held) + " / " + std::to_string(ArtifactController::MAX_ARTIFACT_COUNT));
    }

    GameObject* layout = artifactLayout.get();
    for (size_t i = 0; i < artifacts.size(); ++i) {
        if (i == m_widgets.size()) {
            Transform* t = (layout && widgetPrototype)
                               ? M8::PoolController::Spawn(kWidgetPool, widgetPrototype->name, widgetPrototype->name,
                                                           layout->transform())
                               : nullptr;
            // An empty handle is stored even when nothing was spawned, so that the index still
            // matches the artifact; the null test below skips such an entry.
            m_widgets.emplace_back(t ? t->gameObject()->GetComponent<UIArtifactWidget>() : nullptr);
        }
        UIArtifactWidget* w = m_widgets[i].get();
        if (!w) continue;
        // The widget is shown only after it has its target and is drawn, so a reused one does not
        // appear with its previous artifact.
        w->SetTargetArtifact(artifacts[i]);
        w->parentTab = this;
        w->UpdateView();
        if (!w->gameObject()->activeSelf()) w->gameObject()->SetActive(true);
    }
    // Surplus widgets are hidden, not given back to the pool, and serve again when the list grows.
    // With 8 widgets and 6 artifacts, entries 6 and 7 go off.
    for (size_t i = artifacts.size(); i < m_widgets.size(); ++i)
        if (UIArtifactWidget* w = m_widgets[i].get(); w && w->gameObject()->activeSelf()) w->gameObject()->SetActive(false);

    // The buy-a-slot button first, then the equipped, the divider, and the others.
    if (GameObject* add = addSlotButtonTransform.get()) {
        const bool canBuy = slots < ArtifactController::MAX_NUM_SLOTS;
        if (add->activeSelf() != canBuy) add->SetActive(canBuy);
        add->transform()->SetSiblingIndex(0);
    }
    // A hidden button still keeps sibling index 0, so the offset depends on its existence and not
    // on whether it is shown.
    const int offset = addSlotButtonTransform ? 1 : 0;
    for (size_t i = 0; i < m_widgets.size(); ++i)
        if (UIArtifactWidget* w = m_widgets[i].get()) w->transform()->SetSiblingIndex(offset + static_cast<int>(i));
    // Placed after the widgets, so that it pushes the unequipped ones back by one. With the
    // button, 3 equipped and 8 held, the widgets stand at 1 to 8; the divider takes 4 and the
    // fourth widget moves to 5.
    if (GameObject* divider = dividerTransform.get())
        divider->transform()->SetSiblingIndex(offset + std::min(equipped, held));

    // The scrolled content is as tall as its rows.
    if (layout) {
        int cells = 0;
        for (int i = 0; i < layout->transform()->childCount(); ++i)
            if (layout->transform()->GetChild(i)->gameObject()->activeSelf()) ++cells;
        // Rounds up to whole rows: 12 active cells, button and divider included, give (12 + 4) / 5
        // = 3, and no cells give 0.
        const int rows = (cells + kColumns - 1) / kColumns;
        // Each row adds a cell and a gap, and the last term is the top padding: 3 rows make 3 *
        // 118 + 6 = 360. The width is left as it was.
        RectOf(layout)->sizeDelta = {RectOf(layout)->sizeDelta.x, rows * (kCellH + kSpacing) + kSpacing};
    }
}

bool UIArtifactTab::CheckFTEVisible() {
    if (!TutorialController::IsTutorialEnabled(TutorialType::ArtifactMenuSeen)) return true;
    if (ArtifactController::GetAllArtifacts().empty() && PrestigeController::Level < 1) return false;
    // From here on the call also changes state: it enables the tab's arrow button and marks the
    // tutorial complete, so the method is more than a plain query.
    if (UITabArrowIndicator* arrow = tabController.get()) arrow->EnableButton(kTabIndex);
    TutorialController::MarkTutorialComplete(TutorialType::ArtifactMenuSeen);
    return true;
}

// ---- buttons ----

int32_t UIArtifactTab::SlotPrice() {
    // The factor grows with each unlocked slot: 3 times the base cost with none unlocked, 7 times
    // with four.
    return GameBalance::gameBalance->ArtifactSlotRunicCost * (ArtifactController::artifactSlotsUnlocked + 3);
}

void UIArtifactTab::OnAddSlotButton() {
    if (ArtifactController::artifactSlotsUnlocked <= 9) {
        // The tab may be gone when the player answers, so the callback holds a handle and tests it
        // instead of capturing this. The price is fixed when the popup opens.
        const Handle<UIArtifactTab> self(this);
        UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_ART_SLOT_TITLE", "UI_POPUP/SPENDRUNIC_ART_SLOT_BODY",
                                       "AddArtifactSlot", SlotPrice(), [self] {
                                           if (UIArtifactTab* tab = self.get()) tab->IncreaseSlots();
                                       });
    } else {
        UISimplePopup::CreatePopup("UI_POPUP/MAX_ARTIFACTS_REACHED_TITLE", "UI_POPUP/MAX_ARTIFACTS_REACHED_BODY", true);
    }
}

void UIArtifactTab::IncreaseSlots() {
    // RestoreArtifactSlots takes the new total, not the number to add. The redraw then updates the
    // slot count and hides the button once the maximum is reached.
    ArtifactController::RestoreArtifactSlots(ArtifactController::artifactSlotsUnlocked + 1);
    PopulateArtifacts();
}

void UIArtifactTab::WhenTrashAllButton() {
    UISimplePopup::CreatePopup_TwoButton("ARTIFACT/ACTION_TRASH_ALL_TITLE", "ARTIFACT/ACTION_TRASH_ALL_DESC", false,
                                         [] { ArtifactController::TrashAllUnlocked(); }, nullptr);
}

// ---- the templates ----

namespace {

const Color kEquippedFrame{0.85f, 0.66f, 0.2f, 1};
const Color kHeldFrame{0.3f, 0.31f, 0.37f, 1};

Text* Caption(Transform* parent, const std::string& name, const std::string& term, int size, Vector2 at, Vector2 extent) {
    GameObject* go = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(parent, name, term, size), 9);
    ScreenTemplates::Place(go, {0.5f, 0.5f}, at, extent);
    auto* text = go->GetComponent<Text>();
    // Captions ignore raycasts, so a tap on one falls through to the entry's root image, which
    // carries the button.
    text->raycastTarget = false;
    return text;
}

Image* Tile(Transform* parent, const std::string& name, Vector2 at, Vector2 extent, Color color) {
    GameObject* go = ScreenTemplates::Panel(parent, name, at.x, at.y, extent.x, extent.y);
    auto* image = go->GetComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// One list entry: the frame (gold while equipped), the icon, name with level and rarity, the new
// badge and the lock mark; a tap opens the details.
GameObject* BuildEntry(Transform* parent) {
    GameObject* go = ScreenTemplates::Panel(parent, "ArtifactWidget", 0, 0, kCellW, kCellH);
    go->SetActive(false);
    // Fully transparent, but still the surface that takes the taps.
    go->GetComponent<Image>()->color = {0, 0, 0, 0};
    auto* w = go->AddComponent<UIArtifactWidget>();
    // Makes UpdateArtifactDetails stop before the boost texts, for which an entry has no text
    // objects.
    w->doShowEffects = false;
    go->AddComponent<Button>()->onClick.Add(Action(w, &UIArtifactWidget::ShowInfoPopup));

    GameObject* active = ScreenTemplates::Panel(go->transform(), "Active", 0, 0, kCellW, kCellH, false);
    w->activeArtifactRoot = active;
    Tile(active->transform(), "EquippedFrame", {0, 0}, {kCellW, kCellH}, kEquippedFrame);
    // Later siblings draw over earlier ones. UpdateView shows this tile only while the artifact is
    // not active; hiding it bares the gold frame beneath.
    w->inactiveArtifactRoot = Tile(active->transform(), "HeldFrame", {0, 0}, {kCellW - 6, kCellH - 6}, kHeldFrame)->gameObject();
    Tile(active->transform(), "Inner", {0, 8}, {kCellW - 12, kCellH - 28}, {0.12f, 0.12f, 0.16f, 1});
    Image* icon = Tile(active->transform(), "Icon", {0, 16}, {64, 64}, Color::White());
    w->icon = icon;
    Text* name = Caption(active->transform(), "Name", "", 13, {0, -26}, {kCellW - 10, 18});
    w->nameText = name;
    w->nameTextLoc = name->gameObject()->GetComponent<Localize>();
    w->nameTextLocParams = name->gameObject()->AddComponent<LocalizationParamsManager>();
    w->tierText = Caption(active->transform(), "Tier", "", 13, {0, -46}, {kCellW - 10, 16});
    GameObject* fresh = Tile(active->transform(), "New", {38, 48}, {16, 16}, {0.9f, 0.15f, 0.15f, 1})->gameObject();
    w->isNewRoot.emplace_back(fresh);
    Image* lock = Tile(active->transform(), "Locked", {-36, 46}, {20, 20}, Color::White());
    lock->sprite = IconArt::IconPath(engine::art::Pictogram::Lock);
    GameObject* locked = lock->gameObject();
    w->lockedRoot = locked;
    // A child of the root and not of Active, because UpdateView hides Active when it shows this.
    w->emptyRoot = Tile(go->transform(), "Empty", {0, 0}, {kCellW, kCellH}, {0.2f, 0.2f, 0.24f, 0.6f})->gameObject();
    return go;
}

std::shared_ptr<Template> EntryTemplate() {
    auto t = std::make_shared<Template>();
    t->name = "ArtifactWidget";
    t->build = BuildEntry;
    return t;
}

} // namespace

GameObject* UIArtifactTab::BuildTab(Transform* parent) {
    GameObject* panel = ScreenTemplates::Panel(parent, "ArtifactTab", 0, 0, 0, 0, false);
    RectOf(panel)->StretchToParent();
    panel->SetActive(false);  // wakes once wired
    panel->AddComponent<Canvas>();
    panel->AddComponent<GraphicRaycaster>();
    auto* tab = panel->AddComponent<UIArtifactTab>();
    tab->widgetPrototype = EntryTemplate();

    GameObject* equipped = ScreenTemplates::Label(panel->transform(), "EquipCount", "ARTIFACT/EQUIPPED_COUNT", 24);
    ScreenTemplates::Place(equipped, {0, 1}, {130, -24}, {240, 36});
    tab->numEquipTextParam = equipped->AddComponent<LocalizationParamsManager>();
    GameObject* collection = ScreenTemplates::Label(panel->transform(), "CollectionCount", "ARTIFACT/COLLECTION_COUNT", 18);
    ScreenTemplates::Place(collection, {0, 1}, {130, -56}, {240, 26});
    tab->numArtifactTextParam = collection->AddComponent<LocalizationParamsManager>();
    tab->numArtifactTextRow = collection;

    GameObject* dust = ScreenTemplates::Panel(panel->transform(), "DustCount", 0, 0, 150, 36, false);
    ScreenTemplates::Place(dust, {1, 1}, {-88, -74}, {150, 36});
    Image* dustIcon = Tile(dust->transform(), "Icon", {-56, 0}, {30, 30}, Color::White());
    dustIcon->sprite = IconArt::IconPath(art::Pictogram::ArtifactDust);
    GameObject* dustText = ScreenTemplates::Label(dust->transform(), "Amount", "", 22);
    ScreenTemplates::Place(dustText, {0.5f, 0.5f}, {18, 0}, {110, 32});
    dustText->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
    dustText->AddComponent<UIArtifactDustCount>()->targetText = dustText->GetComponent<Text>();

    GameObject* trashAll = ScreenTemplates::ButtonWithLabel(panel->transform(), "TrashAllButton", "ARTIFACT/ACTION_TRASH_ALL",
                                                            0, 0, 150, 44);
    ScreenTemplates::Place(trashAll, {1, 1}, {-88, -30}, {150, 44});
    trashAll->GetComponent<Image>()->color = {0.6f, 0.25f, 0.22f, 1};
    trashAll->GetComponent<Button>()->onClick.Add(Action(tab, &UIArtifactTab::WhenTrashAllButton));

    // The scrolled grid under the counters.
    GameObject* area = ScreenTemplates::Panel(panel->transform(), "GridArea", 0, 0, 0, 0);
    RectTransform* ar = RectOf(area);
    ar->SetAnchors({0, 0}, {1, 1});
    ar->set_offsetMin({10, 6});
    ar->set_offsetMax({-10, -96});
    area->GetComponent<Image>()->color = {0, 0, 0, 0.2f};
    area->AddComponent<RectMask2D>();
    GameObject* grid = ScreenTemplates::Panel(area->transform(), "Layout", 0, 0, 0, 0, false);
    RectTransform* gr = RectOf(grid);
    // Stretched along the top edge with its pivot there, the content follows the area's width and
    // grows downwards when PopulateArtifacts sets its height.
    gr->SetAnchors({0, 1}, {1, 1});
    gr->pivot = {0.5f, 1};
    gr->sizeDelta = {0, 0};
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {kCellW, kCellH};
    layout->spacing = {kSpacing, kSpacing};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = kColumns;
    layout->padding.left = static_cast<int>(kSpacing);
    layout->padding.top = static_cast<int>(kSpacing);
    tab->artifactLayout = grid;
    auto* scroll = area->AddComponent<ScrollRect>();
    scroll->content = gr;
    scroll->viewport = ar;
    scroll->horizontal = false;

    // Button and divider are children of the grid, so each takes a whole cell and counts in the
    // row sum.
    GameObject* add = ScreenTemplates::ButtonWithLabel(grid->transform(), "AddSlotButton", "ARTIFACT/ACTION_ADD_SLOT", 0, 0,
                                                       kCellW, kCellH);
    add->GetComponent<Image>()->color = {0.22f, 0.45f, 0.3f, 1};
    add->GetComponent<Button>()->onClick.Add(Action(tab, &UIArtifactTab::OnAddSlotButton));
    tab->addSlotButtonTransform = add;
    GameObject* divider = ScreenTemplates::Panel(grid->transform(), "Divider", 0, 0, kCellW, kCellH, false);
    Tile(divider->transform(), "Bar", {0, 0}, {6, kCellH - 10}, {1, 1, 1, 0.5f});
    tab->dividerTransform = divider;
    panel->SetActive(true);
    return panel;
}
