/*
 * Builds a skill tree's rows, cells and arrows in code and keeps them in step with the skill
 * records. Build makes an empty frame, the first Activate fills it from SkillTreeData, and
 * StartShow adds the arrows at the end of a frame. From then on SkillPointsChanged runs
 * UpdateRowRequirements, which sums the levels and hands the total to the rows. A row that opens
 * or closes sets UIDirty on its cells' records, and the cells poll that flag in Update and redraw
 * themselves.
 */
#include "abilities/ui/UISkillTree.h"

#include <algorithm>

#include "abilities/SkillController.h"
#include "abilities/ui/UISkillInfoPopup.h"
#include "abilities/ui/UISkillTab.h"
#include "core/ResourceManager.h"
#include "engine/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/GameDataSkills.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"

using namespace engine;
using Config = SkillScriptableObject::SkillRequirementConfig;

namespace {
// Accepts a null object and calls SetActive only on a real change, so callers can repeat the same
// state freely.
void SetShownSkillTree(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
// The invested total sums UnlockLevel, not the CurrentLevel that a cell prints. A missing record
// counts as 0.
int32_t BaseLevel(const SkillScriptableObject* s) { return s ? s->UnlockLevel() : 0; }
} // namespace

// ---- arrows ----

void UISkillTreeReqArrow::Awake() {
    // Copies the three colours as they are at this moment. Changing a colour field later has no
    // effect on SetColor, which reads only this map.
    colorMap = {{ColorState::Unavailable, unavailableColor},
                {ColorState::Available, availableColor},
                {ColorState::Invested, investedColor}};
}

// x and y are the child cell's centre measured from the arrow layer's centre, and centerOffset is
// half the cell's height, 28 for a cell of 56. The arrow's pivot is its head end, so the cases
// move that end from the cell's centre to one of its edges.
void UISkillTreeReqArrow::SetupArrow(float x, float y, float centerOffset, Config config) {
    RectTransform* rt = rTransform.get();
    if (!rt) return;
    // The offset and the position must be set before the switch, because SetupVertical reads the
    // one and adds to the other.
    arrowCenterOffset = centerOffset;
    rt->anchoredPosition = {x, y};
    switch (config) {
    case Config::OneVertical: SetupVertical(1); break;
    case Config::TwoVertical: SetupVertical(2); break;
    case Config::ThreeVertical: SetupVertical(3); break;
    case Config::HorizRight:
        // The bar grows upwards from its pivot, so a quarter turn counter-clockwise makes it run
        // left from the cell's left edge, towards the neighbouring column.
        rt->localRotation = Quaternion::Euler(0, 0, 90);
        rt->anchoredPosition = {x - centerOffset, y};
        break;
    // Only the position changes here. The shaft keeps the height of 40 from BuildArrow, and
    // BalanceLeftRightUpperArrows later shows the sideways tail.
    case Config::LeftRightUpper: rt->anchoredPosition = {x, y + centerOffset}; break;
    }
}

void UISkillTreeReqArrow::SetupVertical(int d) {
    RectTransform* rt = rTransform.get();
    if (!rt) return;
    // With rows of 68 and an offset of 28, a distance of one row starts 28 above the child's
    // centre and ends at 96. That is the top edge of the cell one row up (68 + 28), which covers
    // the arrow's end.
    const float length = d == 1 ? heightPerRow : static_cast<float>(d) * heightPerRow + static_cast<float>(d) * arrowCenterOffset;
    rt->anchoredPosition = {rt->anchoredPosition.x, rt->anchoredPosition.y + arrowCenterOffset};
    rt->sizeDelta = {rt->sizeDelta.x, length};
}

void UISkillTreeReqArrow::SetColor(ColorState state) {
    lastState = state;
    // An unknown state paints nothing. Otherwise shaft, head and both tails take the same colour,
    // hidden tails included.
    auto it = colorMap.find(state);
    if (it == colorMap.end() || ArrowImageArray.empty()) return;
    for (auto& image : ArrowImageArray)
        if (image) image->color = it->second;
}

// Both arrows of a pair start at the same point, so they are pushed apart by 0.6 of the head's
// width: a head of 16 moves them 9.6 to each side. Each then shows only its outer tail.
void UISkillTreeReqArrow::BalanceLeftRightUpperArrows(UISkillTreeReqArrow* left, UISkillTreeReqArrow* right) {
    if (!left || !right || !left->rTransform || !right->rTransform) return;
    const float w = left->Head ? RectOf(left->Head->gameObject())->sizeDelta.x : 0;
    left->rTransform->anchoredPosition = left->rTransform->anchoredPosition + Vector2{-0.6f * w, 0};
    right->rTransform->anchoredPosition = right->rTransform->anchoredPosition + Vector2{0.6f * w, 0};
    SetShownSkillTree(left->LeftHorizTail.get(), true);
    SetShownSkillTree(right->RightHorizTail.get(), true);
}

// ---- cells ----

void UISkillTreeRowItem::SetupItem(const SkillScriptableObject* record) {
    // A null record is a normal gap in a row. The cell object stays and only its contents are
    // hidden, while IsEmptyItem keeps it out of the totals, the arrows and the clicks.
    if (!record) {
        IsEmptyItem = true;
        SetShownSkillTree(contents.get(), false);
        return;
    }
    // The controller's record is writable, unlike the one passed in, and its UIDirty flag is what
    // Update polls. A type without a record turns the cell into a gap too.
    SkillData = SkillController::GetSkillData(record->skillType);
    if (!SkillData) {
        IsEmptyItem = true;
        SetShownSkillTree(contents.get(), false);
        return;
    }
    if (Image* picture = icon.get()) picture->sprite = SkillData->skillIcon;
    ParentReqMet = SkillData->IsParentReqMet();
    RefreshView();
}

void UISkillTreeRowItem::Update() {
    // The flag belongs to the record and RefreshView clears it, so a record should sit in one cell
    // at a time.
    if (SkillData && SkillData->UIDirty) RefreshView();
}

void UISkillTreeRowItem::RefreshView() {
    SkillScriptableObject* s = SkillData;
    if (!s) return;
    if (!ParentReqMet) ParentReqMet = s->IsParentReqMet();
    const int32_t base = s->UnlockLevel();
    if (Text* count = countText.get()) {
        count->text = std::to_string(s->CurrentLevel());
        // The first match wins: a boosted skill at its maximum is blue, not green, and gray or
        // white is reached only without boosted or legacy levels.
        count->color = s->BoostedLevels >= 1  ? ResourceManager::skillBlue
                       : s->LegacyLevels >= 1 ? ResourceManager::skillPink
                       : s->IsMaxLevel()      ? ResourceManager::skillGreen
                       : base < 1             ? ResourceManager::skillGray
                                              : Color::White();
    }
    if (s->isChild && reqArrow) {
        // An own level outranks the requirements, so a skill with one level shows Invested
        // whatever the row and parent flags say.
        const auto state = base >= 1                     ? UISkillTreeReqArrow::ColorState::Invested
                           : RowReqMet && ParentReqMet ? UISkillTreeReqArrow::ColorState::Available
                                                       : UISkillTreeReqArrow::ColorState::Unavailable;
        reqArrow->SetColor(state);
        if (reqArrow2 && (base >= 1 || s->parents.size() > 1)) reqArrow2->SetColor(state);
    }
    // The child's arrow and blackout depend on its parent, so the redraw is passed on. The child
    // redraws in its own Update and does the same for its child, which carries a change down a
    // chain link by link.
    if (s->isParent)
        if (SkillScriptableObject* child = SkillController::GetSkillData(s->child)) child->UIDirty = true;
    // RowReqMet is false until the row's first UpdateRequirements, so a new cell starts dimmed at
    // 0.5.
    if (CanvasGroup* black = blackoutLayer.get()) black->alpha = RowReqMet && ParentReqMet ? 0 : disabledAlpha;
    s->UIDirty = false;
}

void UISkillTreeRowItem::OnSkillClick() {
    if (IsEmptyItem || !SkillData) return;
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return;
    // The screen is shown before its component is looked up. The popup receives the cell itself,
    // which gives it access to the row and tree as well as the record.
    screens->Show(UISkillInfoPopup::kScreenName);
    if (auto* popup = screens->GetScreenComponent<UISkillInfoPopup>()) popup->Setup(this);
}

// ---- rows ----

void UISkillTreeRow::SetupRow(const SkillTreeScriptableObject::SkillTreeRow& row, int32_t previousTotal) {
    RowNumber = row.RowNumber;
    RowPointReq = row.RowPointRequirement;
    // Requirements add up down the tree: rows asking for 0, 5 and 5 open at totals of 0, 5 and 10.
    TotalPointReq = previousTotal + row.RowPointRequirement;
    const SkillScriptableObject* cells[] = {row.Left, row.Middle, row.Right};
    for (size_t i = 0; i < SkillItems.size(); ++i)
        if (UISkillTreeRowItem* item = SkillItems[i].get()) item->SetupItem(cells[i]);
}

void UISkillTreeRow::UpdateRequirements(int32_t invested) {
    const bool met = invested >= TotalPointReq;
    // CanSpendPoints starts without a value, which equals neither true nor false, so the first
    // call always goes through. Later only a crossing does: with a total of 10, going from 9 to 10
    // updates the row and from 10 to 11 returns here.
    if (CanSpendPoints == met) return;
    CanSpendPoints = met;
    for (auto& item : SkillItems) {
        if (!item || item->IsEmptyItem) continue;
        item->RowReqMet = met;
        // Only the flag is set here; the cell picks up the new RowReqMet at its next Update.
        if (item->SkillData) item->SkillData->UIDirty = true;
    }
    SetShownSkillTree(rowReq.get(), invested < TotalPointReq);
    if (LocalizationParamsManager* p = rowReqTextParams.get()) p->SetParameterValue("NUM", std::to_string(TotalPointReq));
}

// ---- the bottom row ----

void UISkillTreeBottomRow::SetPointsInvested(int32_t n) {
    if (LocalizationParamsManager* p = pointsInvestedTextParam.get()) p->SetParameterValue("NUM", std::to_string(n));
}

void UISkillTreeBottomRow::SetPrestige(int32_t level) {
    SetShownSkillTree(prestigeRoot.get(), true);
    SetShownSkillTree(bufferRoot.get(), true);
    // Level 1 keeps the plain term given in BuildBottomRow. From level 2 the label switches to a
    // term that goes with the NUM parameter.
    if (level >= 2) {
        if (LocalizationParamsManager* p = prestigeTextParam.get()) p->SetParameterValue("NUM", std::to_string(level), false);
        if (Localize* t = prestigeText.get()) t->SetTerm("UI_MENUS/SKILLS_TRANS_NUM");
    }
}

// ---- the tree ----

void UISkillTree::Subscribe(bool add) {
    const Action handler(this, &UISkillTree::UpdateRowRequirements);
    // Removing first keeps the handler registered once, however often Activate runs.
    SkillController::SkillPointsChanged.Remove(handler);
    if (add) SkillController::SkillPointsChanged.Add(handler);
}

namespace {

constexpr float kCellSpacing = 120;
constexpr Color kCellFace{0.24f, 0.26f, 0.33f, 1};

UISkillTreeRowItem* BuildCell(Transform* row, float x) {
    GameObject* go = ScreenTemplates::Panel(row, "Cell", x, 0, UISkillTree::kCell, UISkillTree::kCell, false);
    auto* item = go->AddComponent<UISkillTreeRowItem>();
    item->rTransform = RectOf(go);
    GameObject* contents = ScreenTemplates::Panel(go->transform(), "Contents", 0, 0, 0, 0);
    RectOf(contents)->StretchToParent();
    contents->GetComponent<Image>()->color = kCellFace;
    // The button sits on the contents, not on the cell, so hiding the contents of an empty cell
    // also takes away its click area.
    item->iconButton = contents->AddComponent<Button>();
    item->iconButton->onClick.Add(Action(item, &UISkillTreeRowItem::OnSkillClick));
    // The skill's picture over its level.
    GameObject* picture = ScreenTemplates::Panel(contents->transform(), "Picture", 0, 0, 0, 0);
    RectTransform* pr = RectOf(picture);
    pr->SetAnchors({0.5f, 1}, {0.5f, 1});
    pr->pivot = {0.5f, 1};
    pr->anchoredPosition = {0, -2};
    pr->sizeDelta = {38, 38};
    picture->GetComponent<Image>()->raycastTarget = false;
    item->icon = picture->GetComponent<Image>();
    GameObject* count = ScreenTemplates::Label(contents->transform(), "Count", "", 15);
    // The label's top edge is 38 below the cell's top, which leaves the lower 18 of 56 for the
    // level.
    RectOf(count)->set_offsetMax({0, -38});
    item->countText = count->GetComponent<Text>();
    // Made last so that it draws over the picture and the level. It must not take raycasts, or a
    // dimmed skill could no longer be clicked to open its popup.
    GameObject* black = ScreenTemplates::Panel(contents->transform(), "Blackout", 0, 0, 0, 0);
    RectOf(black)->StretchToParent();
    black->GetComponent<Image>()->color = Color::Black();
    black->GetComponent<Image>()->raycastTarget = false;
    item->blackoutLayer = black->AddComponent<CanvasGroup>();
    item->blackoutLayer->blocksRaycasts = false;
    item->contents = contents;
    return item;
}

UISkillTreeRow* BuildRow(Transform* content, size_t index) {
    GameObject* go = ScreenTemplates::Panel(content, "Row" + std::to_string(index), 0, 0, 0, UISkillTree::kRowHeight, false);
    RectTransform* rt = RectOf(go);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->pivot = {0.5f, 1};
    // Rows hang from the top edge of the content and step down by 68, so row 2 lies at -136.
    rt->anchoredPosition = {0, -static_cast<float>(index) * UISkillTree::kRowHeight};
    auto* row = go->AddComponent<UISkillTreeRow>();
    for (size_t i = 0; i < 3; ++i) {
        // The columns lie at -120, 0 and 120, so index 1 is the middle cell that
        // GetTopMiddleSkillButton relies on.
        UISkillTreeRowItem* item = BuildCell(go->transform(), (static_cast<float>(i) - 1) * kCellSpacing);
        item->parentRow = row;
        row->SkillItems[i] = item;
    }
    GameObject* req = ScreenTemplates::Label(go->transform(), "RowReq", "UI_MENUS/SKILLS_ROW_REQ", 14);
    ScreenTemplates::Place(req, {0, 0.5f}, {40, 0}, {74, 40});
    req->GetComponent<Text>()->color = {1, 0.6f, 0.3f, 1};
    row->rowReqTextParams = req->AddComponent<LocalizationParamsManager>();
    row->rowReq = req;
    return row;
}

UISkillTreeBottomRow* BuildBottomRow(Transform* content, size_t rows) {
    GameObject* go = ScreenTemplates::Panel(content, "BottomRow", 0, 0, 0, 30, false);
    RectTransform* rt = RectOf(go);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->pivot = {0.5f, 1};
    // Placed right below the last row: with five rows it starts at -340. The caller must therefore
    // build it after the rows.
    rt->anchoredPosition = {0, -static_cast<float>(rows) * UISkillTree::kRowHeight};
    auto* bottom = go->AddComponent<UISkillTreeBottomRow>();
    GameObject* points = ScreenTemplates::Label(go->transform(), "PointsInvested", "UI_MENUS/SKILLS_INVESTED", 18);
    ScreenTemplates::Place(points, {0.25f, 0.5f}, {0, 0}, {240, 28});
    bottom->pointsInvestedTextParam = points->AddComponent<LocalizationParamsManager>();
    GameObject* buffer = ScreenTemplates::Panel(go->transform(), "Buffer", 0, 0, 10, 10, false);
    buffer->SetActive(false);
    bottom->bufferRoot = buffer;
    GameObject* trans = ScreenTemplates::Label(go->transform(), "Transcend", "UI_MENUS/SKILLS_TRANS", 18);
    ScreenTemplates::Place(trans, {0.75f, 0.5f}, {0, 0}, {240, 28});
    trans->GetComponent<Text>()->color = {0.8f, 0.6f, 1, 1};
    bottom->prestigeTextParam = trans->AddComponent<LocalizationParamsManager>();
    bottom->prestigeText = trans->GetComponent<Localize>();
    // This label and the buffer start hidden, and SetPrestige shows them once there is a level of
    // at least 1.
    trans->SetActive(false);
    bottom->prestigeRoot = trans;
    return bottom;
}

UISkillTreeReqArrow* BuildArrow(Transform* parent) {
    GameObject* go = ScreenTemplates::Panel(parent, "ReqArrow", 0, 0, 6, 40);
    RectTransform* rt = RectOf(go);
    // Centre anchors match the coordinates StartShow computes, and the bottom pivot lets the shaft
    // grow away from the child when its height changes.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->pivot = {0.5f, 0};
    go->GetComponent<Image>()->raycastTarget = false;
    auto* arrow = go->AddComponent<UISkillTreeReqArrow>();
    arrow->rTransform = rt;
    // Replaces the default of 75 with the real row height, and must be set before SetupArrow
    // computes a length from it.
    arrow->heightPerRow = UISkillTree::kRowHeight;
    arrow->ArrowImageArray.emplace_back(go->GetComponent<Image>());
    // The head at the child's end, pointing into it.
    GameObject* head = ScreenTemplates::Panel(go->transform(), "Head", 0, 0, 16, 10);
    RectTransform* hr = RectOf(head);
    hr->SetAnchors({0.5f, 0}, {0.5f, 0});
    hr->pivot = {0.5f, 0};
    head->GetComponent<Image>()->raycastTarget = false;
    arrow->Head = head->GetComponent<Image>();
    arrow->ArrowImageArray.emplace_back(arrow->Head);
    // Both tails hang at the shaft's top end. A pivot of 1 makes the left one run left and a pivot
    // of 0 makes the right one run right, each 117 long, just short of a column step.
    for (auto [field, name, pivotX] : {std::tuple{&UISkillTreeReqArrow::LeftHorizTail, "LeftTail", 1.0f},
                                       std::tuple{&UISkillTreeReqArrow::RightHorizTail, "RightTail", 0.0f}}) {
        GameObject* tail = ScreenTemplates::Panel(go->transform(), name, 0, 0, kCellSpacing - 3, 6);
        RectTransform* tr = RectOf(tail);
        tr->SetAnchors({0.5f, 1}, {0.5f, 1});
        tr->pivot = {pivotX, 1};
        tail->GetComponent<Image>()->raycastTarget = false;
        arrow->ArrowImageArray.emplace_back(tail->GetComponent<Image>());
        tail->SetActive(false);
        arrow->*field = tail;
    }
    return arrow;
}

} // namespace

void UISkillTree::Activate() {
    if (!m_init) {
        Rows.clear();
        int32_t previous = 0;
        // Without a record there are no rows and no bottom row, yet the tree still counts as
        // initialised, so a later Activate does not try again.
        if (SkillTreeData && ContentParent) {
            for (const auto& record : SkillTreeData->SkillTreeOrganization) {
                UISkillTreeRow* row = BuildRow(ContentParent->transform(), Rows.size());
                for (auto& item : row->SkillItems) item->parentTree = this;
                row->SetupRow(record, previous);
                previous = row->TotalPointReq;
                Rows.emplace_back(row);
            }
            BottomRow = BuildBottomRow(ContentParent->transform(), Rows.size());
        }
        // A coroutine needs an active object. If the tree is still hidden, OnEnable starts
        // StartShow when it appears.
        if (gameObject()->activeInHierarchy()) {
            if (m_arrowsCreated) UpdateRowRequirements();
            else StartCoroutine(StartShow());
        }
        m_init = true;
    } else {
        UpdateRowRequirements();
    }
    Subscribe(true);
}

void UISkillTree::Deactivate() {
    if (!SkillController::SkillPointsChanged.HasSubscribers()) return;
    Subscribe(false);
}

void UISkillTree::OnEnable() {
    // AddComponent can enable the tree before Activate has built any rows, and then there is
    // nothing to show.
    if (!m_init) return;
    if (m_arrowsCreated) UpdateRowRequirements();
    else if (gameObject()->activeInHierarchy()) StartCoroutine(StartShow());
}

engine::Routine UISkillTree::StartShow() {
    co_await WaitForEndOfFrame{};
    // Activate and OnEnable can both start this routine before the arrows exist. The check after
    // the wait lets only the first one build them.
    if (m_arrowsCreated) co_return;
    RectTransform* arrows = RowArrowParent.get();
    for (auto& row : Rows) {
        if (!row || !arrows) continue;
        for (auto& item : row->SkillItems) {
            if (!item || item->IsEmptyItem || !item->SkillData || !item->SkillData->isChild) continue;
            RectTransform* cell = item->rTransform.get();
            // The cell's centre in the arrow layer, whose anchors and pivot sit at its centre.
            const Vector2 at = cell->WorldRect().center() - arrows->WorldRect().center();
            const float offset = cell->sizeDelta.y / 2;
            UISkillTreeReqArrow* arrow = BuildArrow(arrows->transform());
            arrow->SetupArrow(at.x, at.y, offset, item->SkillData->requirementConfg);
            item->reqArrow = arrow;
            if (item->SkillData->requirementConfg == Config::LeftRightUpper) {
                UISkillTreeReqArrow* second = BuildArrow(arrows->transform());
                second->SetupArrow(at.x, at.y, offset, item->SkillData->requirementConfg);
                item->reqArrow2 = second;
                UISkillTreeReqArrow::BalanceLeftRightUpperArrows(arrow, second);
            }
            // The new arrow has no state colour yet. The flag makes the cell redraw and paint it
            // even if the invested total has not changed, when UpdateRowRequirements skips the
            // rows.
            item->SkillData->UIDirty = true;
        }
    }
    m_arrowsCreated = true;
    UpdateRowRequirements();
}

void UISkillTree::UpdateRowRequirements() {
    int32_t invested = 0;
    for (auto& row : Rows)
        if (row)
            for (auto& item : row->SkillItems)
                if (item && !item->IsEmptyItem) invested += BaseLevel(item->SkillData);
    // SkillPointsInvested starts at -1, which no sum of levels from 0 up can equal, so the first
    // run reaches the rows. The bottom row below is refreshed even when the total is the same.
    if (invested != SkillPointsInvested) {
        SkillPointsInvested = invested;
        for (auto& row : Rows)
            if (row) row->UpdateRequirements(invested);
    }
    if (UISkillTreeBottomRow* bottom = BottomRow.get()) {
        bottom->SetPointsInvested(invested);
        if (SkillTreeData) {
            const int32_t level = GameData::skillTreePrestigeLevels[static_cast<size_t>(SkillTreeData->skillTree)];
            if (level >= 1) bottom->SetPrestige(level);
        }
    }
}

Button* UISkillTree::GetTopMiddleSkillButton() const {
    if (Rows.empty() || !Rows[0] || !Rows[0]->SkillItems[1]) return nullptr;
    return Rows[0]->SkillItems[1]->iconButton.get();
}

UISkillTree* UISkillTree::Build(Transform* parent, SkillTree tree) {
    GameObject* go = ScreenTemplates::Panel(parent, "Tree" + std::string(engine::EnumName(tree)), 0, 0, 0, 0, false);
    RectOf(go)->StretchToParent();
    auto* view = go->AddComponent<UISkillTree>();
    view->ContentParent = RectOf(go);
    // Under the rows, so the cells cover the arrows' ends.
    GameObject* arrows = ScreenTemplates::Panel(go->transform(), "Arrows", 0, 0, 0, 0, false);
    RectOf(arrows)->StretchToParent();
    view->RowArrowParent = RectOf(arrows);
    // Only the frame and the data pointer are set here. The view holds a plain pointer into the
    // controller's trees, so those must outlive it.
    const auto& trees = SkillController::Trees();
    if (auto it = trees.find(tree); it != trees.end()) view->SkillTreeData = it->second.get();
    return view;
}
