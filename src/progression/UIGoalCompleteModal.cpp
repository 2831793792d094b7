/*
 * Fills, animates and removes the modal for a completed goal. CreateModal shows the screen and
 * passes the goal to Initalize, which sets the trophy, the completed goal and the next badge goal,
 * then starts a chain of coroutines. StartAnimations slides the panel in and launches the title
 * pulse and the dismissal side by side, and the dismissal ends by removing the screen. The
 * template builder wires the widgets while the root is inactive, since Awake already needs one of
 * them.
 */
#include "progression/UIGoalCompleteModal.h"

#include "core/Localizer.h"
#include "engine/Audio.h"
#include "engine/Enum.h"
#include "engine/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventArt.h"
#include "events/EventController.h"
#include "events/SeasonalBadgeController.h"
#include "events/SeasonalGoalData.h"
#include "progression/GoalDataSO.h"
#include "progression/MissionController.h"
#include "progression/MissionGoal.h"
#include "progression/ModalSlide.h"
#include "state/GameDataEvents.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {

constexpr Color kBadgeNotYet{0.45f, 0.45f, 0.45f, 1};

// The goal's title with its amount, and its item where the goal counts one item.
void FillGoalText(const MissionGoal& goal, Localize* loc, LocalizationParamsManager* params) {
    GoalData* d = goal.goalData();
    const GoalDifficultyData* v = goal.difficultyData();
    // A goal without its data or its difficulty leaves the label as it was.
    if (!d || !v) return;
    if (params) {
        // The amount and item go in before the term, so the term meets this goal's values and not
        // those of a goal shown earlier.
        params->SetParameterValue(Localizer::NUM_KEY, text::FormatDouble(v->amountRequired()), false);
        if (d->useCustomProgress) params->SetParameterValue("ITEM", d->itemLocalization.GetItemName(), false);
    }
    if (loc) loc->SetTerm(d->titleLocKey());
}

// The badge record of the running event's run: its level, 0 before the first badge.
int32_t BadgeLevel(SpecialEvent event) {
    const int32_t run = EventController::ActiveSeasonPayload ? EventController::ActiveSeasonPayload->eventMonthYear : 0;
    // Event and run must both match, so a badge won in an earlier run of the same event does not
    // count. With no season payload the run is 0.
    for (const EventBadgeSaveData& b : GameData::eventBadges)
        if (b.specialEvent == event && b.uniqueId == run) return b.level;
    return 0;
}

} // namespace

std::string UIGoalCompleteModal::BadgeIconPath(SpecialEvent event, int32_t levelIndex) {
    // The icon named in the event's track data wins. A missing track, a missing level or an empty
    // icon name falls through to the built path.
    if (const SeasonalGoalData* track = SeasonalBadgeController::GetData(event))
        if (const SeasonalGoalData::SeasonalBadgeData* badge = track->GetLevelData(levelIndex); badge && !badge->badgeIcon.empty())
            return badge->badgeIcon;
    // Levels are indexed from 0 but the picture names count from 1: index 2 gives the event's name
    // followed by "3".
    return EventArt::kBadgeFolder + std::string(EnumName(event)) + std::to_string(levelIndex + 1);
}

void UIGoalCompleteModal::CreateModal(std::shared_ptr<MissionGoal> goal) {
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return;
    screens->Show(PrefabScreenName);
    // The modal can be looked up only after Show has loaded it. If the screen did not load, the
    // goal is dropped quietly.
    UIScreen* shown = screens->LoadedScreen(PrefabScreenName);
    if (auto* modal = shown ? shown->GetComponent<UIGoalCompleteModal>() : nullptr) modal->Initalize(std::move(goal));
}

void UIGoalCompleteModal::Awake() {
    if (CanvasGroup* g = FullModal.get()) g->alpha = 0;
}

void UIGoalCompleteModal::Initalize(std::shared_ptr<MissionGoal> goal) {
    // Stops the sequence of an earlier opening. Its pending DismissModal would otherwise close the
    // modal too soon for the new goal.
    StopAllCoroutines();
    ModalSlide::PlaceForLandscape(FullModalRect.get());
    if (goal && EventController::ACTIVE_SEASON != SpecialEvent::None) {
        const int32_t level = BadgeLevel(goal->eventSource);
        if (Image* img = TrophyImg.get()) {
            // The badge reached has index level - 1. Level 3 shows index 2 in full colour; level 0
            // would give -1, so it is held to index 0 and the first badge appears greyed as not
            // yet won.
            img->sprite = BadgeIconPath(goal->eventSource, std::max(0, level - 1));
            img->color = level - 1 < 0 ? kBadgeNotYet : Color::White();
        }
    }
    m_missionGoal = goal;
    if (goal) FillGoalText(*goal, PrevGoalLoc.get(), PrevGoalParam.get());
    const std::vector<MissionController::Goal> badges = MissionController::GetMissionsForSource(MissionGoalSource::EventBadge);
    if (Localize* next = NextGoalLoc.get()) {
        // Set both ways, because a reused modal may have hidden this label on its last opening.
        next->gameObject()->SetActive(!badges.empty());
        if (!badges.empty()) FillGoalText(*badges.front(), next, NextGoalParam.get());
    }
    StartCoroutine(StartAnimations());
}

Routine UIGoalCompleteModal::StartAnimations() {
    co_await WaitForSeconds{ModalSlide::kOpenWait};
    ModalSlide::SlideIn(FullModal.get(), FullModalRect.get());
    StartCoroutine(AnimateNewKill());
    // Runs beside the pulse rather than after it: the dismiss delay counts from the start of the
    // slide in.
    StartCoroutine(DismissModal(ModalSlide::kDismissDelay));
}

Routine UIGoalCompleteModal::AnimateNewKill() {
    co_await WaitForSeconds{1.0f};
    co_await ModalSlide::Pulse(TitleText, LevelUpSfx);
}

Routine UIGoalCompleteModal::DismissModal(float delay) {
    co_await WaitForSeconds{delay};
    ModalSlide::SlideOut(FullModal.get(), FullModalRect.get());
    // Leaves the slide out time to play, since removing the screen takes the panel with it.
    co_await WaitForSeconds{ModalSlide::kRemoveAfter};
    RemoveSelf();
}

// ---- template ----

namespace {

constexpr Color kGoalCompleteModalPanel{0.14f, 0.13f, 0.2f, 0.96f};
constexpr Color kGold{1, 0.85f, 0.35f, 1};

GameObject* Label(Transform* parent, const char* name, const char* term, int size, Vector2 at, Vector2 box,
                  LocalizationParamsManager** params) {
    GameObject* go = params ? ScreenTemplates::ParamLabel(parent, name, term, size, params) : ScreenTemplates::Label(parent, name, term, size);
    ScreenTemplates::Place(go, {0.5f, 0.5f}, at, box);
    return go;
}

GameObject* BuildGoalCompleteModal(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIGoalCompleteModal::PrefabScreenName, false);
    root->SetActive(false);  // wakes once wired
    auto* modal = root->AddComponent<UIGoalCompleteModal>();
    modal->isModal = true;
    modal->useLandscapeModalRoot = true;

    GameObject* box = ScreenTemplates::Panel(root->transform(), "FullModal", 0, -60, 440, 400);
    box->GetComponent<Image>()->color = kGoalCompleteModalPanel;
    modal->FullModalRect = RectOf(box);
    auto* group = box->AddComponent<CanvasGroup>();
    // The panel has nothing to press and leaves by its own timer, so it does not catch taps.
    group->blocksRaycasts = false;
    modal->FullModal = group;

    GameObject* title = Label(box->transform(), "Title", "UI_POPUP/GOAL_COMPLETE_TITLE", 30, {0, 160}, {400, 50}, nullptr);
    title->GetComponent<Text>()->color = Color::White();
    modal->TitleText = title->GetComponent<Text>();

    GameObject* badge = ScreenTemplates::Panel(box->transform(), "TrophyImg", 0, 55, 130, 130);
    badge->GetComponent<Image>()->raycastTarget = false;
    modal->TrophyImg = badge->GetComponent<Image>();

    LocalizationParamsManager* params = nullptr;
    GameObject* prev = Label(box->transform(), "PrevGoal", "", 22, {0, -40}, {400, 40}, &params);
    prev->GetComponent<Text>()->color = kGold;
    modal->PrevGoalLoc = prev->GetComponent<Localize>();
    // Stored at once, because the NextGoal label below reuses the same variable for its own
    // manager.
    modal->PrevGoalParam = params;
    Label(box->transform(), "NextTitle", "UI_POPUP/GOAL_COMPLETE_NEXT", 18, {0, -100}, {400, 30}, nullptr);
    GameObject* next = Label(box->transform(), "NextGoal", "", 22, {0, -140}, {400, 40}, &params);
    modal->NextGoalLoc = next->GetComponent<Localize>();
    modal->NextGoalParam = params;

    modal->LevelUpSfx = Resources::Load<AudioClip>("Audio/Pickaxe/levelup");
    // Awake runs on this activation and finds FullModal set, so it can hide the panel until the
    // slide in. Fields wired after this line would come too late for it.
    root->SetActive(true);
    return root;
}

} // namespace

void UIGoalCompleteModal::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(PrefabScreenName), BuildGoalCompleteModal);
}
