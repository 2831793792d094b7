/*
 * Waits until the player holds enough picks, then takes the screen over and leads them to unlock a
 * skill. Before the take-over Update only fills a bar and the overlay lets taps through;
 * afterwards ScreenClick performs what the pointer shows, step by step. Between steps the state is
 * one that ScreenClick ignores, and a delayed call sets the next. The steps share skillTab and the
 * button handles, which one step finds and the next tap presses.
 */
#include "tutorials/FTETutorial_3.h"

#include "abilities/SkillController.h"
#include "abilities/ui/UISkillInfoPopup.h"
#include "abilities/ui/UISkillTab.h"
#include "abilities/ui/UISkillTree.h"
#include "core/SceneController.h"
#include "engine/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/Analytics.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSkills.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialTemplate.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UIBarFill.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;
using Bits = UIHUDController::MenuButtonDisabledState;

namespace {
constexpr float kFTETutorial3HandOverSeconds = 10.0f;
constexpr const char* kTapLoopClip = "FTE2_2ActionFingerTapLoop";
} // namespace

// ---- frame steps ----

void FTETutorial_3::Update() {
    if (!SceneController::IsMainScene()) return;
    KeepPlacing();
    UIScreenManager* screens = Screens();
    const bool menuOpen = screens && screens->HasActiveNonRootScreen();
    switch (state) {
    case TutState::Init:
        if (!TutorialController::IsTutorialEnabled(TutorialType::FTE3_skill)) {
            state = TutState::Wait;
            KillTutorial();
            return;
        }
        state = TutState::CheckPicksTarget;
        break;
    case TutState::CheckPicksTarget: {
        const double picks = GameData::currentPicks;
        if (picks < picksTarget) {
            // picksHolder is the amount last drawn, so the bar is touched only when the picks have
            // changed.
            if (picks != picksHolder) {
                picksHolder = picks;
                if (ProgressBarFill) ProgressBarFill->SetBarFillPercent(static_cast<float>(picks / picksTarget));
            }
        } else if (menuOpen && !Landscape()) {
            // Outside landscape an open menu puts the take-over off; in landscape it goes ahead
            // with the menu open.
            state = TutState::WaitForMenuClose;
        } else {
            TakeOver();
        }
        break;
    }
    case TutState::WaitForMenuClose:
        // Back to the check and not straight to TakeOver, because picks spent in the menu may have
        // brought the player under the target again.
        if (!menuOpen) state = TutState::CheckPicksTarget;
        break;
    case TutState::SkillPopupActive:
        state = TutState::Wait;
        ActionAfterDelay(
            [this] {
                UIScreenManager* s = Screens();
                auto* popup = s ? s->GetScreenComponent<UISkillInfoPopup>() : nullptr;
                if (popup) {
                    // Kept for the SkillUnlock tap, which presses it. With no popup found the step
                    // still goes on, so a missing popup does not stop the tutorial.
                    skillUnlockButton = popup->upgradeButton;
                    PointerAt(skillUnlockButton.get(), 0.6f, 0.8f);
                }
                AlphaTweenCanvas(ActionFinger.get(), 1, 0.5f, actionFingerTween);
                state = TutState::SkillUnlock;
            },
            1);
        break;
    default:
        break;
    }
    // Runs after the switch, so a TakeOver in this frame has already turned it off and its alpha
    // of 1 is not undone.
    if (alphaChecksOn) HideBehindScreens(rootCG.get());
}

void FTETutorial_3::TakeOver() {
    state = TutState::Wait;
    // The blocker is the tap area: from here on taps go to ScreenClick and no longer to the mining
    // field.
    if (screenBlocker) screenBlocker->SetActive(true);
    // The remaining steps point at buttons inside open screens, so the overlay must no longer hide
    // behind them.
    alphaChecksOn = false;
    if (rootCG) rootCG->alpha = 1;
    if (ProgressBarFill) ProgressBarFill->SetBarFillPercent(1);
    if (Visible(TapFingerCorner.get())) AlphaTweenCanvas(TapFingerCorner.get(), 0, 1, fingerCornerTween);
    AlphaTweenCanvas(PicksProgressCG.get(), 0, 1.5f, progressAreaTween);
    if (UIHUDController* hud = Hud()) PlacePointer(ActionFingerLoc.get(), hud->playerLoc.get(), {0.9f, 0.9f});
    if (MainAnimator) MainAnimator->Play(kTapLoopClip);
    // The pointer and the player button come in when the progress bar's 1.5 s fade is over.
    ActionAfterDelay(
        [this] {
            AlphaTweenCanvas(ActionFinger.get(), 1, 1, actionFingerTween);
            if (UIHUDController* hud = Hud()) hud->ClearButtonState(Bits::Player);
        },
        1.5f);
    AdvanceAfterDelay(state, TutState::OpenMenu, 1, std::optional<TutState>());
}

// fx and fy shift the pointer from the target by shares of its own size, chosen by the caller for
// each button. A null target leaves the pointer where it was.
void FTETutorial_3::PointerAt(const Button* target, float fx, float fy) {
    if (target) PlacePointer(ActionFingerLoc.get(), RectOf(target->gameObject()), {fx, fy});
}

// ---- taps ----

void FTETutorial_3::ScreenClick() {
    switch (state) {
    case TutState::OpenMenu: {
        state = TutState::Wait;
        AlphaTweenCanvas(ActionFinger.get(), 0, 0.5f, actionFingerTween);
        UITabbedWindow* tabs = ShowScreenOnTab(ScreenNames::PlayerEquipMenu, kSkillsTab);
        skillTab = TabComponent<UISkillTab>(ScreenNames::PlayerEquipMenu, kSkillsTab);
        if (skillTab && tabs && tabs->arrowController) tabs->arrowController->EnableButton(kSkillsTab);
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_OpenSkillTab, {});
        // A point is bought first when one is affordable, or when none is waiting to be spent.
        const bool buy = SkillController::NextSkillPointCost <= GameData::currentPicks || GameData::skillPointsPending < 1;
        // The choice is made before the delay and captured. With a cost of 50, holding 60 picks
        // buys a point even if one is pending; holding 40 goes on to the skill if one is pending
        // and to the buy step if none is.
        ActionAfterDelay([this, buy] { buy ? PointAtBuyPoint() : PointAtSkill(); }, 1);
        break;
    }
    case TutState::BuyPoint:
        AlphaTweenCanvas(ActionFinger.get(), 0, 0.5f, actionFingerTween);
        if (Button* buy = buyPointButton.get()) buy->onClick.Invoke();
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_SkillPointBuy, {});
        state = TutState::Wait;
        ActionAfterDelay([this] { PointAtSkill(); }, 1);
        break;
    case TutState::OpenSkillInfo:
        state = TutState::Wait;
        AlphaTweenCanvas(ActionFinger.get(), 0, 0.5f, actionFingerTween);
        if (Button* skill = hopperSkillButton.get()) skill->onClick.Invoke();
        state = TutState::SkillPopupActive;
        break;
    case TutState::SkillUnlock:
        state = TutState::Wait;
        AlphaTweenCanvas(ActionFinger.get(), 0, 0.5f, actionFingerTween);
        if (Button* unlock = skillUnlockButton.get()) unlock->onClick.Invoke();
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_SkillUnlock, {});
        CompleteTutorial();
        break;
    default:
        break;
    }
}

void FTETutorial_3::PointAtBuyPoint() {
    if (skillTab) {
        buyPointButton = skillTab->UnlockButton;
        PointerAt(buyPointButton.get(), 0.2f, 0.8f);
    }
    // Without a tab the state still advances; the tap then finds no new button to press and moves
    // on to the skill.
    AlphaTweenCanvas(ActionFinger.get(), 1, 0.5f, actionFingerTween);
    state = TutState::BuyPoint;
}

void FTETutorial_3::PointAtSkill() {
    if (UIScreenManager* screens = Screens()) {
        // The player menu is shown again and its tab corrected, since the screen may have changed
        // during the delay before this call.
        screens->Show(ScreenNames::PlayerEquipMenu);
        UIScreenManager::UIScreen* menu = screens->LoadedScreen(ScreenNames::PlayerEquipMenu);
        auto* tabs = menu ? menu->GetComponent<UITabbedWindow>() : nullptr;
        if (tabs && tabs->m_lastIndex != kSkillsTab) {
            tabs->ShowTabIndex(kSkillsTab);
            skillTab = TabComponent<UISkillTab>(ScreenNames::PlayerEquipMenu, kSkillsTab);
        }
    }
    if (skillTab && skillTab->trees[0]) {
        hopperSkillButton = skillTab->trees[0]->GetTopMiddleSkillButton();
        PointerAt(hopperSkillButton.get(), 0.8f, 0.8f);
    }
    AlphaTweenCanvas(ActionFinger.get(), 1, 0.5f, actionFingerTween);
    state = TutState::OpenSkillInfo;
}

void FTETutorial_3::CompleteTutorial() {
    TutorialController::MarkTutorialComplete(TutorialType::FTE3_skill);
    // Clears every HUD lock and not just the player button that TakeOver freed, so locks left by
    // earlier tutorials end here too.
    if (UIHUDController* hud = Hud()) hud->ClearAllButtonStates();
    HandOver(TutorialType::FTE8_explorebiomes, kFTETutorial3HandOverSeconds);
    KillTutorial();
}

// ---- the template ----

GameObject* FTETutorial_3::Build(Transform* parent) {
    using namespace tutorial_template;
    GameObject* root = Root(parent, kTemplateName);
    auto* tut = root->AddComponent<FTETutorial_3>();
    tut->ParentRect = RectOf(root);
    // One group over the whole overlay, so that a single alpha can hide it behind screens or bring
    // it back.
    tut->rootCG = root->AddComponent<CanvasGroup>();
    tut->rootCG->blocksRaycasts = false;  // until the take-over, taps reach the mining field

    // The picks counted toward the skill tree, in the band under the block.
    GameObject* area = ScreenTemplates::Panel(root->transform(), "PicksProgress", 0, -265, 440, 100);
    area->GetComponent<Image>()->color = {0.08f, 0.08f, 0.1f, 0.8f};
    area->GetComponent<Image>()->raycastTarget = false;
    auto* areaGroup = area->AddComponent<CanvasGroup>();
    areaGroup->blocksRaycasts = false;
    tut->PicksProgressCG = areaGroup;
    GameObject* label = ScreenTemplates::Label(area->transform(), "PicksText", "TUTORIAL/FTE3_PICKS", 26);
    ScreenTemplates::Place(label, {0.5f, 1}, {0, -24}, {420, 36});
    GameObject* track = ScreenTemplates::Panel(area->transform(), "Track", 0, -20, 360, 26);
    track->GetComponent<Image>()->color = {0.25f, 0.22f, 0.2f, 1};
    tut->ProgressBarFill = UIBarFill::Create(track->transform(), {0.95f, 0.8f, 0.3f, 1}, {0.4f, 0.9f, 0.4f, 1});

    tut->TapFingerCorner = Caption(root->transform(), "TapFingerCorner", "TUTORIAL/FTE3_HINT", 26, {0, -345});
    Pointer pointer = ActionPointer(root->transform());
    tut->ActionFingerLoc = pointer.loc;
    tut->ActionFinger = pointer.group;
    tut->MainAnimator = pointer.animator;
    tut->screenBlocker = TapArea(root->transform(), Action(tut, &FTETutorial_3::ScreenClick));
    tut->screenBlocker->SetActive(false);
    return root;
}
