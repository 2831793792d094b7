/*
 * Shows the goal chain of one seasonal event run and lets the player claim the rewards of a
 * finished run. On Show the screen picks a record, with an unclaimed past run going before the
 * running one, and passes it with its goal data to the list controller. The controller answers the
 * recycling scroll view's questions about count, height and cells, and each row draws its goal
 * from the shared goal data. The screen holds the chosen run by its id and looks the record up
 * again for each use. Rows and controller keep raw pointers into the goal data, which must
 * therefore outlive them.
 */
#include "events/UISeasonalProgressScreen.h"

#include <algorithm>

#include "core/Localizer.h"
#include "engine/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "events/SeasonalBadgeController.h"
#include "mining/BlockLevelManager.h"
#include "progression/GoalDataSO.h"
#include "progression/MissionController.h"
#include "state/GameDataChests.h"
#include "state/GameDataEvents.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/TabbedMenuTemplate.h"

using namespace engine;

namespace {

constexpr int kRewardSlots = 4;  // the badge and up to three rewards
// A row across: the check mark, the goal's title, the column of reward pictures at the right.
constexpr float kTitleLeft = 62, kTitleWidth = 290, kSlotWidth = 112;
constexpr Color kDone{0.25f, 0.8f, 0.3f, 1};
// Stands in for the title of goals that lie beyond the one being worked on.
constexpr const char* kHiddenTitle = "PICKAXES/UNKNOWN";

// Null when the goal catalogue is not there or does not know the id, so callers must check.
GoalData* DefinitionOf(const std::string& id) {
    GoalDataSO* goals = GoalDataSO::Instance();
    return goals ? goals->GetDataForName(id) : nullptr;
}

// Shown pictures stack down the row's right side from its top, one every 75.
void ShowSlot(const SeasonProgressRewardItem& slot, bool shown, int& place) {
    GameObject* go = slot.root.get();
    if (!go) return;
    if (go->activeSelf() != shown) go->SetActive(shown);
    if (!shown) return;
    // Only shown slots use up a place, so the stack has no gaps: the first picture sits at -50,
    // the second at -125, the third at -200, whichever slots they come from.
    if (RectTransform* rt = RectOf(go)) rt->anchoredPosition.y = -50.0f - 75.0f * static_cast<float>(place);
    ++place;
}

} // namespace

// ---- one row ----

void SeasonalProgressScrollItem::SetData(int32_t dataIndex, bool isUnlocked, bool isActiveQuestWorkingOn,
                                         const EventBadgeSaveData& seasonData, const SeasonalGoalData* goalData) {
    m_dataIndex = dataIndex;
    m_isUnlocked = isUnlocked;
    m_isCurrentActive = isActiveQuestWorkingOn;
    m_seasonData = seasonData;
    m_seasonalGoalData = goalData;
    // Points into goalData rather than into the controller's copy of the list. An index outside
    // the chain, or missing goal data, gives null, and UpdateView then stops early.
    m_data = goalData && dataIndex >= 0 && static_cast<size_t>(dataIndex) < goalData->badgeGoals.size()
                 ? &goalData->badgeGoals[static_cast<size_t>(dataIndex)]
                 : nullptr;
    UpdateView();
}

void SeasonalProgressScrollItem::UpdateView() {
    // Rows are reused, so the green of a completed goal must be undone before a different goal is
    // drawn.
    if (Image* check = CheckMark.get()) check->color = DefaultColor;
    if (!m_data) return;
    GoalData* goal = DefinitionOf(m_data->goalId);
    if (!goal) return;
    const GoalDifficultyData* difficulty = goal->GetDifficultyData(m_data->difficultyIndex);
    const double required = difficulty ? difficulty->amountRequired() : 0;
    // The number in the title is what is left to do while the goal is active, and the full
    // requirement otherwise. With 50 required and a progress of 20 it reads 30.
    double amount = required;
    if (const MissionController::Goal active = MissionController::GetGoalFromId(m_data->goalId)) {
        amount = required - active->progress();
        // A goal that has reached its requirement shows the full amount again instead of 0 or a
        // negative number: 50 required with a progress of 50 reads 50.
        if (amount <= 0) amount = required;
    }
    if (LocalizationParamsManager* params = titleLocalParams.get()) {
        // The number, and the item name for goals that use one, are set before SetTerm below
        // chooses the text they belong to.
        params->SetParameterValue(Localizer::NUM_KEY, text::FormatDouble(amount), false);
        if (goal->useCustomProgress) params->SetParameterValue(Localizer::ITEM_KEY, goal->itemLocalization.GetItemName(), false);
    }
    // m_isCurrentActive also holds for goals already completed, so their titles stay readable;
    // later goals show the placeholder title.
    if (Localize* title = titleLoc.get()) title->SetTerm(m_isCurrentActive ? goal->titleLocKey() : kHiddenTitle);
    // Only completed goals are fully opaque. The current goal has its title but is dimmed like the
    // ones after it.
    if (CanvasGroup* fade = fadeGroup.get()) fade->alpha = m_isUnlocked ? 1.0f : 0.5f;
    if (Image* check = CheckMark.get(); check && m_isUnlocked) check->color = kDone;

    // Shared by the badge and the rewards, so that in a row without a badge the first reward moves
    // up to the top place.
    int place = 0;
    if (!rewardItems.empty()) {
        const SeasonProgressRewardItem& badge = rewardItems[0];
        ShowSlot(badge, m_data->isBadgeLevel, place);
        if (m_data->isBadgeLevel && m_seasonalGoalData) {
            // The goal data keeps badges apart from goals, so this row's badge is found by
            // counting the badge goals before it. If goals 1 and 4 carry badges, row 4 counts one
            // before it and takes badge 1, the second.
            int32_t before = 0;
            for (int32_t i = 0; i < m_dataIndex; ++i)
                if (m_seasonalGoalData->badgeGoals[static_cast<size_t>(i)].isBadgeLevel) ++before;
            if (const SeasonalGoalData::SeasonalBadgeData* b = m_seasonalGoalData->GetLevelData(before)) {
                if (Image* icon = badge.icon.get()) icon->sprite = b->badgeIcon;
                if (Localize* name = badge.rewardLoc.get()) name->SetTerm(b->GetNameTerm());
            }
            // A badge has no amount, so the count label stays empty.
            if (Text* count = badge.countText.get()) count->text.clear();
        }
    }
    // Slot 0 belongs to the badge, so slot n shows reward n - 1. Slots without a reward are
    // hidden, which also clears away the pictures of the goal this row showed before.
    for (size_t slot = 1; slot < rewardItems.size(); ++slot) {
        const SeasonProgressRewardItem& item = rewardItems[slot];
        const bool has = slot - 1 < m_data->rewards.size();
        ShowSlot(item, has, place);
        if (!has) continue;
        const RewardData& reward = m_data->rewards[slot - 1];
        if (Localize* name = item.rewardLoc.get()) name->SetTerm(reward.GetTerm());
        if (Image* icon = item.icon.get()) icon->sprite = reward.GetIcon();
        // A single item needs no count: an amount of 5 reads x5, an amount of 1 leaves the label
        // empty.
        if (Text* count = item.countText.get()) count->text = reward.amount > 1 ? "x" + text::FormatDouble(reward.amount) : "";
    }
}

std::shared_ptr<Template> SeasonalProgressScrollItem::CellTemplate() {
    auto t = std::make_shared<Template>();
    t->name = "SeasonalProgressScrollItem";
    t->build = [](Transform* parent) {
        GameObject* go = CreateUIObject("SeasonalProgressScrollItem", parent);
        go->SetActive(false);
        auto* row = go->AddComponent<SeasonalProgressScrollItem>();
        // The group sits on the row itself, so its alpha dims title, check mark and pictures
        // together.
        row->fadeGroup = go->AddComponent<CanvasGroup>();
        GameObject* back = ScreenTemplates::Panel(go->transform(), "Back", 0, 0, 0, 0);
        RectOf(back)->StretchToParent();
        RectOf(back)->set_offsetMin({6, 4});
        RectOf(back)->set_offsetMax({-6, -4});
        back->GetComponent<Image>()->color = {0.22f, 0.24f, 0.31f, 1};
        GameObject* check = ScreenTemplates::Panel(go->transform(), "CheckMark", 0, 0, 0, 0);
        ScreenTemplates::Place(check, {0, 1}, {34, -50}, {36, 36});
        row->CheckMark = check->GetComponent<Image>();
        LocalizationParamsManager* params = nullptr;
        // Between the check mark and the reward column: a long goal wraps to a second line
        // before it shrinks, and never runs under the pictures.
        GameObject* title = ScreenTemplates::ParamLabel(go->transform(), "Title", "", 20, &params);
        // Places are given by their centre, hence the left edge plus half the width: 62 + 145 =
        // 207.
        ScreenTemplates::Place(title, {0, 1}, {kTitleLeft + kTitleWidth / 2, -50}, {kTitleWidth, 64});
        ScreenTemplates::FitToOneLine(title, 13);
        row->titleLoc = title->GetComponent<Localize>();
        row->titleLocalParams = params;
        // The badge and reward pictures stack down the right side, 75 apart.
        for (int i = 0; i < kRewardSlots; ++i) {
            // These are only starting places; ShowSlot moves the visible slots whenever the row is
            // filled.
            GameObject* slot = CreateUIObject("Reward" + std::to_string(i), go->transform());
            ScreenTemplates::Place(slot, {1, 1}, {-6 - kSlotWidth / 2, -50 - 75.0f * static_cast<float>(i)}, {kSlotWidth, 70});
            // The picture left of the slot's middle, its count beside it: both inside the row.
            GameObject* icon = ScreenTemplates::Panel(slot->transform(), "Icon", 0, 0, 0, 0);
            ScreenTemplates::Place(icon, {0.5f, 1}, {-16, -22}, {44, 44});
            icon->GetComponent<Image>()->color = Color::White();
            // The picture takes no taps of its own.
            icon->GetComponent<Image>()->raycastTarget = false;
            GameObject* name = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(slot->transform(), "Name", "", 13));
            ScreenTemplates::Place(name, {0.5f, 0}, {0, 0}, {kSlotWidth - 4, 28});
            GameObject* count = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(slot->transform(), "Count", "", 16));
            ScreenTemplates::Place(count, {1, 1}, {-22, -30}, {40, 22});
            // The order of this list matters: UpdateView treats the first entry as the badge and
            // the rest as rewards.
            row->rewardItems.push_back({slot, icon->GetComponent<Image>(), name->GetComponent<Localize>(), count->GetComponent<Text>()});
        }
        return go;
    };
    return t;
}

// ---- the list ----

void SeasonalProgressScrollController::Awake() {
    // Links the list to its data source, which the scroll view needs before it can ask for rows.
    if (RecyclingScrollView* s = scroller.get()) s->Delegate = this;
    initComplete = true;
}

void SeasonalProgressScrollController::SetData(std::vector<SeasonalGoalData::GoalRequirement> list, int32_t currentLevel,
                                               const EventBadgeSaveData& seasonData, const SeasonalGoalData* goalData) {
    // All the data is stored before ReloadData, because the rows built from it read the record and
    // the goal data as well as the list.
    _data = std::move(list);
    m_currentLevel = currentLevel;
    m_seasonData = seasonData;
    m_seasonalGoalData = goalData;
    if (RecyclingScrollView* s = scroller.get()) s->ReloadData(0);
}

void SeasonalProgressScrollController::RefreshActiveData() {
    if (RecyclingScrollView* s = scroller.get()) {
        // Reloads at the current scroll position, unlike SetData, which goes back to the top.
        s->ReloadData(s->NormalizedScrollPosition());
        s->RefreshActiveCellViews();
    }
}

void SeasonalProgressScrollController::UpdateView() {
    if (RecyclingScrollView* s = scroller.get()) s->RefreshActiveCellViews();
}

int32_t SeasonalProgressScrollController::GetNumberOfCells(RecyclingScrollView&) { return static_cast<int32_t>(_data.size()); }

float SeasonalProgressScrollController::GetCellViewSize(RecyclingScrollView&, int32_t dataIndex) {
    // An index outside the list gets the plain height, so the vector is never read out of range.
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= _data.size()) return kRowHeight;
    const SeasonalGoalData::GoalRequirement& goal = _data[static_cast<size_t>(dataIndex)];
    // Counted in signed numbers on purpose: a goal without pictures gives 0 - 1 = -1 below, which
    // max turns into 0, where an unsigned count would wrap to a huge height.
    const int32_t pictures = static_cast<int32_t>(goal.rewards.size()) + (goal.isBadgeLevel ? 1 : 0);
    // The plain height already holds one picture, so only further ones add to it. A badge goal
    // with two rewards has three pictures and is two reward heights taller.
    return kRowHeight + kRewardHeight * static_cast<float>(std::max(0, pictures - 1));
}

RecyclingCell* SeasonalProgressScrollController::GetCellView(RecyclingScrollView& s, int32_t dataIndex, int32_t) {
    auto* row = ComponentCast<SeasonalProgressScrollItem>(s.GetCellView(cellViewPrefab));
    if (!row) return row;
    row->gameObject()->set_name("Row" + std::to_string(dataIndex));
    // The count of completed goals is also the index of the goal being worked on. With 2
    // completed, rows 0 and 1 are done, row 2 is current, and rows from 3 on hide their titles.
    const int32_t done = m_seasonData.missionsCompleted;
    row->SetData(dataIndex, dataIndex < done, dataIndex <= done, m_seasonData, m_seasonalGoalData);
    return row;
}

// ---- the screen ----

void UISeasonalProgressScreen::Show() {
    UIScreen::Show();
    // Has to run before ShowEvent, as it chooses the record id that is shown.
    CheckEndOfEvent();
    ShowEvent(eventBadgeSaveData);
}

// Chooses the run to show and sets the claim button to match. The first uncollected record that is
// not the running one wins and can be claimed; failing that, the running run is shown with the
// button off. With neither, the id stays empty and the list shows no rows.
void UISeasonalProgressScreen::CheckEndOfEvent() {
    // Switched off first, so that the button is on only when the loop finds something to claim.
    if (Button* claim = claimButton.get()) claim->interactable = false;
    const std::string running = SeasonalBadgeController::ActiveSaveDataId();
    eventBadgeSaveData.clear();
    for (const EventBadgeSaveData& record : GameData::eventBadges) {
        // The running run is passed over even though it is uncollected, because it can still make
        // progress.
        if (record.collected || SeasonalBadgeController::SaveDataId(record) == running) continue;
        eventBadgeSaveData = SeasonalBadgeController::SaveDataId(record);
        if (Button* claim = claimButton.get()) claim->interactable = true;
        return;
    }
    if (SeasonalBadgeController::GetSaveData(running)) eventBadgeSaveData = running;
}

void UISeasonalProgressScreen::ShowEvent(const std::string& saveDataId) {
    SeasonalProgressScrollController* list = scrollController.get();
    if (!list) return;
    const EventBadgeSaveData* record = saveDataId.empty() ? nullptr : SeasonalBadgeController::GetSaveData(saveDataId);
    const SeasonalGoalData* data = record ? SeasonalBadgeController::GetData(record->specialEvent) : nullptr;
    // An empty list is set rather than leaving the old one, so that rows of a run shown earlier do
    // not stay on screen.
    if (!record || !data) {
        list->SetData({}, 0, record ? *record : EventBadgeSaveData{}, nullptr);
        return;
    }
    // The list gets copies of the goals and the record, but goalData goes in as a pointer.
    list->SetData(data->badgeGoals, record->level, *record, data);
}

void UISeasonalProgressScreen::WhenClaimButton() {
    // Looked up by id at the moment of the tap, because a pointer kept since Show could have gone
    // stale if the badge list changed meanwhile.
    EventBadgeSaveData* record = eventBadgeSaveData.empty() ? nullptr : SeasonalBadgeController::GetSaveData(eventBadgeSaveData);
    // The collected test stops a second tap from paying the same run twice.
    if (record && !record->collected) {
        // What the later steps need is copied out now: once rewards are collected the badge list
        // may have grown, and record may no longer be valid.
        const SpecialEvent event = record->specialEvent;
        const int32_t done = record->missionsCompleted;
        // Collecting may open chests and grow the badge list, so the record is marked first and
        // looked up again afterwards.
        record->collected = true;
        if (const SeasonalGoalData* data = SeasonalBadgeController::GetData(event))
            for (size_t i = 0; i < data->badgeGoals.size() && static_cast<int64_t>(i) <= done; ++i)
                for (const RewardData& reward : data->badgeGoals[i].rewards) reward.Collect();
        // Runs once after the reward loop, so that any chests waiting from several rewards are
        // handled together.
        GameData::ProcessChestPendingQueue();
        // A past run of the kind now running leaves its blocks to the running run.
        if (event != EventController::ACTIVE_SEASON) BlockLevelManager::ResetBlockQuantitiesInSpecialEvent(event);
        // Comes after the record is marked and the rewards are handed out, so that whoever reacts
        // to the claim finds it complete.
        SeasonalBadgeController::BadgeCollectEvent();
    }
    // The screen closes even when there was nothing to claim.
    RemoveSelf();
}

// ---- template ----

namespace {

GameObject* BuildSeasonalProgressScreen(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UISeasonalProgressScreen::kName);
    // The shade takes the taps behind the box: the HUD stays out of reach under a modal.
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Shade", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 500, 800);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    GameObject* header = ScreenTemplates::Label(box->transform(), "Header", "EVENT_BADGE/PROGRESS_TITLE", 30);
    ScreenTemplates::Place(header, {0.5f, 1}, {0, -36}, {440, 50});
    ScreenTemplates::FitToOneLine(header);
    GameObject* listArea = ScreenTemplates::Panel(box->transform(), "List", 0, 0, 0, 0, false);
    // Within a box 800 tall, a list of 660 moved up by 5 leaves 65 above for the header and 75
    // below for the buttons.
    ScreenTemplates::Place(listArea, {0.5f, 0.5f}, {0, 5}, {480, 660});  // a chain of five with their rewards
    RecyclingScrollView* recycler = TabbedMenuTemplate::RecyclingList(listArea, "Content");
    auto* controller = listArea->AddComponent<SeasonalProgressScrollController>();
    controller->scroller = recycler;
    controller->cellViewPrefab = SeasonalProgressScrollItem::CellTemplate();
    recycler->Delegate = controller;
    GameObject* claim = ScreenTemplates::ButtonWithLabel(box->transform(), "ClaimButton", "EVENT_BADGE/CLAIM", 0, 0, 200, 56);
    // The two buttons sit 110 either side of the middle; at 200 wide each, that leaves a gap of 20
    // between them.
    ScreenTemplates::Place(claim, {0.5f, 0}, {-110, 44}, {200, 56});
    claim->GetComponent<Image>()->color = PopupLook::kOk;
    GameObject* close = ScreenTemplates::ButtonWithLabel(box->transform(), "CloseButton", "UI_POPUP/RESPONSE_OKAY", 0, 0, 200, 56);
    ScreenTemplates::Place(close, {0.5f, 0}, {110, 44}, {200, 56});
    close->GetComponent<Image>()->color = PopupLook::kCancel;
    auto* screen = root->AddComponent<UISeasonalProgressScreen>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;
    screen->scrollController = controller;
    screen->claimButton = claim->GetComponent<Button>();
    claim->GetComponent<Button>()->onClick.Add(Action(screen, &UISeasonalProgressScreen::WhenClaimButton));
    close->GetComponent<Button>()->onClick.Add(Action::Keyed(screen, 1, [] {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Back();
    }));
    return root;
}

} // namespace

void UISeasonalProgressScreen::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(UISeasonalProgressScreen::kName), BuildSeasonalProgressScreen);
}
