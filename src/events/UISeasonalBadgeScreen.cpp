// The badge collection: the grid screen, its rows and cells, and the list behind them.
#include "events/UISeasonalBadgeScreen.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/SeasonalBadgeController.h"
#include "events/SeasonalGoalData.h"
#include "events/UISeasonalBadgeInfoPopup.h"
#include "state/GameDataEvents.h"
#include "ui/PopupLook.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/TabbedMenuTemplate.h"

using namespace engine;

// Turns the 1-based level of a record into a 0-based badge index: level 1 gives 0, level 3 gives
// 2. Level 0 gives -1, which marks the look as covered. The track may come back null, so callers
// test it before asking for a badge.
BadgeLook BadgeLook::Of(const EventBadgeSaveData& record) {
    BadgeLook look;
    look.track = SeasonalBadgeController::GetData(record.specialEvent);
    look.badge = record.level - 1;
    look.covered = look.badge < 0;
    return look;
}

// ---- a cell ----

void SeasonalBadgeScrollItem::SetData(const EventBadgeSaveData& record) {
    // The cell keeps its own copy, because OnClick needs the record long after the list has filled
    // the row.
    saveData = record;
    UpdateView();
}

void SeasonalBadgeScrollItem::UpdateView() {
    const BadgeLook look = BadgeLook::Of(saveData);
    const SeasonalGoalData::SeasonalBadgeData* badge = look.track ? look.track->GetLevelData(look.badge) : nullptr;
    // Cells are reused while scrolling, so picture and cover are both written each time; an empty
    // name clears the picture of the record shown before.
    if (Image* i = icon.get()) i->sprite = badge ? badge->badgeIcon : "";
    if (Image* h = iconHider.get()) h->gameObject()->SetActive(look.covered);
}

void SeasonalBadgeScrollItem::OnClick() {
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return;
    // The popup must be shown before it gets its record: its Show sets the fade to 0, and
    // SetBadgeData then starts the fade to 1. In the other order the box would be reset to
    // transparent after its fade was requested.
    screens->Show(ScreenNames::SeasonalBadgeInfoPopup);
    if (auto* popup = screens->GetScreenComponent<UISeasonalBadgeInfoPopup>()) popup->SetBadgeData(saveData);
}

// ---- a row ----

void SeasonalBadgeScrollRow::SetData(const std::vector<EventBadgeSaveData>& list, int32_t startingIndex) {
    // With 7 records the third row starts at 6: cell 0 shows record 6, while cells 1 and 2 would
    // need 7 and 8 and are hidden. Hidden cells keep their old record but cannot be seen.
    for (size_t i = 0; i < items.size(); ++i) {
        SeasonalBadgeScrollItem* cell = items[i].get();
        if (!cell) continue;
        const size_t at = static_cast<size_t>(startingIndex) + i;
        // The sign test is needed because a negative start, cast to size_t above, becomes a huge
        // number that could wrap back into range when i is added.
        const bool shown = startingIndex >= 0 && at < list.size();
        cell->gameObject()->SetActive(shown);
        if (shown) cell->SetData(list[at]);
    }
}

namespace {

constexpr float kCellSize = 84;

// One badge: its picture, the cover over a badge not earned, and the tap.
SeasonalBadgeScrollItem* BuildCell(Transform* parent, int32_t column) {
    GameObject* go = ScreenTemplates::Panel(parent, "Cell" + std::to_string(column), 0, 0, 0, 0);
    // Centres the cell in its third of the row: columns 0, 1 and 2 get anchors at 1/6, 1/2 and 5/6
    // of the width, so the spacing follows the row's width while the cell keeps its size.
    ScreenTemplates::Place(go, {(static_cast<float>(column) + 0.5f) / SeasonalBadgeScrollRow::kPerRow, 0.5f}, {0, 0},
                           {kCellSize, kCellSize});
    go->GetComponent<Image>()->color = {0.22f, 0.24f, 0.31f, 1};
    auto* cell = go->AddComponent<SeasonalBadgeScrollItem>();
    GameObject* icon = ScreenTemplates::Panel(go->transform(), "Icon", 0, 0, 0, 0);
    RectOf(icon)->StretchToParent();
    RectOf(icon)->set_offsetMin({8, 8});
    RectOf(icon)->set_offsetMax({-8, -8});
    // Icon and cover lie over the cell, so both let taps through to the cell's own image, where
    // the button is.
    icon->GetComponent<Image>()->raycastTarget = false;
    cell->icon = icon->GetComponent<Image>();
    GameObject* hider = ScreenTemplates::Panel(go->transform(), "IconHider", 0, 0, 0, 0);
    RectOf(hider)->StretchToParent();
    hider->GetComponent<Image>()->color = {0.05f, 0.05f, 0.08f, 0.78f};
    hider->GetComponent<Image>()->raycastTarget = false;
    cell->iconHider = hider->GetComponent<Image>();
    go->AddComponent<Button>()->onClick.Add(Action(cell, &SeasonalBadgeScrollItem::OnClick));
    return cell;
}

} // namespace

// Does nothing without a cell 0. Cells past kPerRow and empty handles are left as they are, and a
// rebuilt cell holds a blank record until the row's next SetData.
void SeasonalBadgeScrollRow::RebuildCells() {
    if (items.empty() || !items[0]) return;
    for (size_t i = 1; i < items.size() && i < kPerRow; ++i) {
        SeasonalBadgeScrollItem* old = items[i].get();
        if (!old) continue;
        const RectTransform* was = RectOf(old->gameObject());
        // The placement is copied before anything is built or destroyed, since the new cell starts
        // out at column 0's place and has to be moved to the old one's.
        const Vector2 anchorMin = was->anchorMin, anchorMax = was->anchorMax;
        const Vector2 offsetMin = was->offsetMin(), offsetMax = was->offsetMax();
        // Every cell of the row comes from cell 0's builder: a new one is its copy.
        SeasonalBadgeScrollItem* made = BuildCell(transform(), 0);
        GameObject* copy = made->gameObject();
        copy->set_name("_generated");
        RectTransform* r = RectOf(copy);
        // Offsets are measured from the anchors, so the anchors are set first.
        r->SetAnchors(anchorMin, anchorMax);
        r->set_offsetMin(offsetMin);
        r->set_offsetMax(offsetMax);
        Object::Destroy(old->gameObject());
        // The handle must point at the new cell, or later SetData calls would go to the one just
        // destroyed.
        items[i] = made;
    }
}

std::shared_ptr<Template> SeasonalBadgeScrollRow::CellTemplate() {
    auto t = std::make_shared<Template>();
    t->name = "SeasonalBadgeScrollRow";
    t->build = [](Transform* parent) {
        GameObject* go = CreateUIObject("SeasonalBadgeScrollRow", parent);
        go->SetActive(false);
        auto* row = go->AddComponent<SeasonalBadgeScrollRow>();
        // The cells are added in column order, which is what lets SetData match items[i] to record
        // startingIndex + i.
        for (int32_t i = 0; i < kPerRow; ++i) row->items.emplace_back(BuildCell(go->transform(), i));
        return go;
    };
    return t;
}

// ---- the list ----

void SeasonalBadgeScrollController::Awake() {
    // The scroll view asks its Delegate for row count, row height and cells, so this link has to
    // exist before the first reload.
    if (RecyclingScrollView* s = scroller.get()) s->Delegate = this;
    initComplete = true;
}

void SeasonalBadgeScrollController::SetData(std::vector<EventBadgeSaveData> list) {
    // The data is replaced before the reload, because the reload works from what this object
    // reports.
    _data = std::move(list);
    if (RecyclingScrollView* s = scroller.get()) s->ReloadData(0);
}

void SeasonalBadgeScrollController::RefreshActiveData() {
    if (RecyclingScrollView* s = scroller.get()) {
        // Passing the current scroll position back in keeps the player's place, where SetData
        // jumps to the top.
        s->ReloadData(s->NormalizedScrollPosition());
        s->RefreshActiveCellViews();
    }
}

void SeasonalBadgeScrollController::UpdateView() {
    if (RecyclingScrollView* s = scroller.get()) s->RefreshActiveCellViews();
}

int32_t SeasonalBadgeScrollController::GetNumberOfCells(RecyclingScrollView&) {
    const auto n = static_cast<int32_t>(_data.size());
    // Rounds up, so a last row that is only partly filled still counts: 7 records give (7 + 2) / 3
    // = 3 rows, 6 give 2 and 0 give 0.
    return (n + SeasonalBadgeScrollRow::kPerRow - 1) / SeasonalBadgeScrollRow::kPerRow;
}

float SeasonalBadgeScrollController::GetCellViewSize(RecyclingScrollView&, int32_t) { return kRowHeight; }

RecyclingCell* SeasonalBadgeScrollController::GetCellView(RecyclingScrollView& s, int32_t dataIndex, int32_t) {
    // Gets a row from the scroll view by template; a null or a cell of another type ends in a null
    // return.
    auto* row = ComponentCast<SeasonalBadgeScrollRow>(s.GetCellView(cellViewPrefab));
    if (!row) return row;
    row->gameObject()->set_name("Row" + std::to_string(dataIndex));
    // dataIndex counts rows here, not records: row 2 starts at record 6.
    row->SetData(_data, dataIndex * SeasonalBadgeScrollRow::kPerRow);
    return row;
}

// ---- the screen ----

void UISeasonalBadgeScreen::Show() {
    UIScreen::Show();
    std::vector<EventBadgeSaveData> records(GameData::eventBadges.begin(), GameData::eventBadges.end());
    // Read before the records are moved into the list, since the vector's content cannot be relied
    // on afterwards.
    const bool none = records.empty();
    if (SeasonalBadgeScrollController* list = scrollController.get()) list->SetData(std::move(records));
    if (GameObject* empty = noBadgesRoot.get()) empty->SetActive(none);
}

namespace {

GameObject* BuildSeasonalBadgeScreen(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::SeasonalBadgePopup);
    // As tall as the screen leaves room for, so a landscape window shows it whole (the list scrolls).
    ScreenTemplates::PopupShade(root->transform());
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 0, 0);
    RectTransform* br = RectOf(box);
    // Anchored to the bottom and top edges, the box takes the parent's height less 200, which
    // leaves 100 free above and below; its width stays 460.
    br->SetAnchors({0.5f, 0}, {0.5f, 1});
    br->sizeDelta = {460, -200};
    br->anchoredPosition = {0, 0};
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    GameObject* header = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(box->transform(), "Header", "EVENT_BADGE/COLLECTION_TITLE", 30));
    ScreenTemplates::Place(header, {0.5f, 1}, {0, -36}, {400, 50});
    GameObject* listArea = ScreenTemplates::Panel(box->transform(), "List", 0, 0, 0, 0, false);
    RectTransform* lr = RectOf(listArea);
    lr->StretchToParent();
    // Keeps 90 free at the bottom for the close button and 70 at the top for the header.
    lr->set_offsetMin({20, 90});
    lr->set_offsetMax({-20, -70});
    RecyclingScrollView* recycler = TabbedMenuTemplate::RecyclingList(listArea, "Content");
    auto* controller = listArea->AddComponent<SeasonalBadgeScrollController>();
    controller->scroller = recycler;
    controller->cellViewPrefab = SeasonalBadgeScrollRow::CellTemplate();
    recycler->Delegate = controller;
    GameObject* none = ScreenTemplates::Label(box->transform(), "NoBadges", "EVENT_BADGE/NO_BADGES", 20);
    ScreenTemplates::Place(none, {0.5f, 0.5f}, {0, 10}, {380, 120});
    GameObject* close = ScreenTemplates::ButtonWithLabel(box->transform(), "CloseButton", "UI_POPUP/RESPONSE_OKAY", 0, 0, 200, 56);
    ScreenTemplates::Place(close, {0.5f, 0}, {0, 44}, {200, 56});
    close->GetComponent<Image>()->color = PopupLook::kOk;
    auto* screen = root->AddComponent<UISeasonalBadgeScreen>();
    screen->isLandscapeModal = true;
    screen->useLandscapeModalRoot = true;
    screen->scrollController = controller;
    screen->noBadgesRoot = none;
    close->GetComponent<Button>()->onClick.Add(Action::Keyed(screen, 1, [] {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Back();
    }));
    return root;
}

} // namespace

void UISeasonalBadgeScreen::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::SeasonalBadgePopup), BuildSeasonalBadgeScreen);
}
