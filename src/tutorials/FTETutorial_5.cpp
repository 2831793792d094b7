/*
 * Walks the player through equipping the Drill, using it and visiting the store. Update keeps the
 * finger on its target, holds everything back while the Drill is locked and otherwise runs Step,
 * which handles the states that wait on the game; ScreenClick handles those that wait for a tap.
 * The two alternate through the shared state, with Wait as the parked value that neither handles
 * while a delay runs. Controls found in one step are kept in handles for a later one and tested
 * again there. When a needed control is missing, the tutorial completes early and does not leave
 * the player under the blocker.
 */
#include "tutorials/FTETutorial_5.h"

#include <optional>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/ui/UIAbilityButton.h"
#include "abilities/ui/UIAbilityButtonv3.h"
#include "abilities/ui/UIAbilityInfoPopup.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "abilities/ui/UIAbilityTab.h"
#include "core/GameLogic.h"
#include "core/SceneController.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Analytics.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialTemplate.h"
#include "tutorials/UIFTEFinger.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {
constexpr float kFTETutorial5HandOverSeconds = 3.0f;
// The fade-out starts 3 seconds after the fade-in does, so the note stands at full strength for
// about 2.2 seconds and is gone after 3.8.
constexpr float kStoreHintSeconds = 3.0f, kStoreHintFade = 0.8f;
constexpr float kBackFromSlotSeconds = 2.0f;
} // namespace

// ---- frame steps ----

bool FTETutorial_5::WaitingForTheDrill() {
    const Ability* drill = nullptr;
    for (const auto& a : AbilityController::AbilityCollection())
        if (a && a->CurrentAbility == AbilityType::Drill) drill = a.get();
    // A Drill absent from the collection does not hold the tutorial back either; the later steps
    // then end it when they find no button.
    if (!drill || drill->IsUnlocked()) return false;
    // The timer starts at 0, so the first waiting frame checks at once: a 0.02 second frame takes
    // it to -0.02, and it is set to 1 for the next round.
    m_checkForTutorial -= Time::deltaTime;
    if (m_checkForTutorial <= 0) {
        m_checkForTutorial = CHECK_TUT_DELAY;
        // True means that an earlier tutorial has been put up, so this one gives way without being
        // marked complete.
        if (TutorialController::CheckAndCreateIncompleteTutBefore(TutorialType::FTE5_ability)) KillTutorial();
    }
    // Also returned just after KillTutorial, so Update takes no step on a tutorial that has ended.
    return true;
}

void FTETutorial_5::Update() {
    if (!SceneController::IsMainScene()) return;
    // On its control wherever the layout puts it (a turned window lays the menus out anew).
    KeepPointing(fteFinger.get(), true);
    if (WaitingForTheDrill()) return;
    Step();
}

void FTETutorial_5::Step() {
    // Runs one case per frame. The tap states have none here, so they rest until ScreenClick moves
    // them.
    switch (state) {
    case TutState::Init:
        state = TutState::Wait;
        if (!TutorialController::IsTutorialEnabled(TutorialType::FTE5_ability)) {
            KillTutorial();
            return;
        }
        if (UIHUDController* hud = Hud()) hud->ClearAllButtonStates();
        state = TutState::FingerToMenu;
        break;
    case TutState::FingerToMenu:
        state = TutState::Wait;
        if (UIHUDController* hud = Hud()) PointAt(fteFinger.get(), hud->playerLoc.get(), FingerAnimation::SlideInFromBelow);
        // The same delay as for the blocker below, so taps are caught from about the time OpenMenu
        // is there to answer them. A change to one delay needs the same change to the other.
        AdvanceAfterDelay(state, TutState::OpenMenu, 1, std::optional<TutState>());
        BlockerAfter(1);
        break;
    case TutState::WaitForAbilityInfo: {
        state = TutState::Wait;
        UIScreenManager* screens = Screens();
        // The popup was opened by the tap on the Drill's cell half a second before. Completing is
        // the way out if it is not there.
        infoPopup = screens ? screens->GetScreenComponent<UIAbilityInfoPopup>() : nullptr;
        if (!infoPopup) {
            CompleteTutorial();
            return;
        }
        if (Button* equip = infoPopup->equipButton.get())
            PointAt(fteFinger.get(), RectOf(equip->gameObject()), FingerAnimation::FadeIn);
        // Set even without an equip button; the next tap then finds none and completes the
        // tutorial.
        state = TutState::EquipButton;
        break;
    }
    case TutState::PointAtAbility: {
        state = TutState::Wait;
        UIAbilityScreen* bar = UIAbilityScreen::Instance();
        if (!bar) {
            CompleteTutorial();
            return;
        }
        // Cleared before the search, so that after the loop a null handle means the Drill was not
        // found.
        drillButtonInScene = nullptr;
        for (size_t i = 0; i < AbilityController::AbilitiesEquipped.size(); ++i) {
            const Ability* a = AbilityController::AbilitiesEquipped[i];
            // One index serves both lists: the HUD button at i belongs to the equipped slot i, so
            // the bar needs as many buttons as there are slots. With the Drill in the third slot,
            // i and drillSlot are 2.
            if (!a || a->CurrentAbility != AbilityType::Drill || !bar->abilitybuttons[i]) continue;
            drillButtonInScene = bar->abilitybuttons[i];
            drillSlot = static_cast<int32_t>(i);
            break;
        }
        if (!drillButtonInScene) {
            CompleteTutorial();
            return;
        }
        PointAt(fteFinger.get(), RectOf(drillButtonInScene->gameObject()), FingerAnimation::SlideInFromBelow);
        state = TutState::ClickAbility;
        break;
    }
    case TutState::WaitForAbilityComplete: {
        // drillSlot has a meaning only together with its button; if that button has gone, slot 0
        // is read.
        const int32_t slot = drillButtonInScene ? drillSlot : 0;
        const Ability* a = AbilityController::AbilitiesEquipped[static_cast<size_t>(slot)];
        // Asked every frame until the ability is cooling down, which is the sign that it was used
        // and has run out. The blocker is off meanwhile and the player can go on playing.
        if (!a || a->CurrentAbilityState() != Ability::AbilityState::OnCoolDown) return;
        state = TutState::Wait;
        if (UIHUDController* hud = Hud()) PointAt(fteFinger.get(), hud->storeLoc.get(), FingerAnimation::SlideInFromBelow);
        AdvanceAfterDelay(state, TutState::OpenStore, 0.5f, std::optional<TutState>());
        BlockerAfter(0.5f);
        break;
    }
    case TutState::WaitForStoreClose: {
        UIScreenManager* screens = Screens();
        // Portrait waits until no screen but the root is open. Landscape does not wait for the
        // store to close, and without a screen manager there is nothing to wait for.
        if (Landscape() || !screens || !screens->HasActiveNonRootScreen()) CompleteTutorial();
        break;
    }
    default:
        break;
    }
}

void FTETutorial_5::BlockerAfter(float seconds) {
    ActionAfterDelay(
        [this] {
            // The handle is tested when the delay ends, not when it is set.
            if (screenBlocker) screenBlocker->SetActive(true);
        },
        seconds);
}

// ---- taps ----

void FTETutorial_5::ScreenClick() {
    // Answers the taps caught by the blocker. The finger only points: the control under it is
    // pressed from here, in code.
    switch (state) {
    case TutState::OpenMenu:
        state = TutState::Wait;
        ShowScreenOnTab(ScreenNames::PlayerEquipMenu, 0);
        // Fetched after the screen is shown on that tab. If the tab or its Drill button is
        // missing, drillButton is null and the next tap completes the tutorial.
        abilityTab = TabComponent<UIAbilityTab>(ScreenNames::PlayerEquipMenu, 0);
        drillButton = abilityTab ? abilityTab->GetDrillButton() : nullptr;
        // On the cell itself, as on every other control: the finger's tip is at its point, so a
        // drop by its size would leave it between the cells.
        if (drillButton) PointAt(fteFinger.get(), RectOf(drillButton->gameObject()), FingerAnimation::SlideInFromBelow);
        AdvanceAfterDelay(state, TutState::OpenAbilityInfo, 0.5f, std::optional<TutState>());
        break;
    case TutState::OpenAbilityInfo:
        state = TutState::Wait;
        // Half a second or more has passed since the button was found, so the handle is tested
        // again.
        if (!drillButton) {
            CompleteTutorial();
            return;
        }
        drillButton->OnButtonClick();
        if (fteFinger) fteFinger->QuickFadeFinger();
        AdvanceAfterDelay(state, TutState::WaitForAbilityInfo, 0.5f, std::optional<TutState>());
        break;
    case TutState::EquipButton:
        state = TutState::Wait;
        if (infoPopup && infoPopup->equipButton) {
            infoPopup->equipButton->onClick.Invoke();
            // Asked for after the equip button's handlers have run, as the slot to choose is the
            // next control to tap.
            equipSlot = abilityTab ? abilityTab->GetFirstEquipButton() : nullptr;
            if (equipSlot) {
                PointAt(fteFinger.get(), RectOf(equipSlot->gameObject()), FingerAnimation::SlideInFromBelow);
                state = TutState::ChooseSlot;
                // Leaves before the completion below, which is the common way out when the popup,
                // its button or a slot is missing.
                return;
            }
        }
        CompleteTutorial();
        break;
    case TutState::ChooseSlot:
        state = TutState::Wait;
        if (!equipSlot) {
            CompleteTutorial();
            return;
        }
        equipSlot->OnButtonClick();
        if (fteFinger) fteFinger->QuickFadeFinger();
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_AbilityEquip, {});
        state = TutState::WaitForMenuClose;
        // The menus close by themselves 2 seconds after the slot is chosen, or sooner on a tap,
        // handled in the next case. Both ways lead to PointAtAbility.
        AfterDelayIn(state, std::optional(TutState::WaitForMenuClose), kBackFromSlotSeconds, [this] {
            if (UIScreenManager* screens = Screens()) screens->BackToRoot();
            state = TutState::PointAtAbility;
        });
        break;
    case TutState::WaitForMenuClose:
        if (UIScreenManager* screens = Screens()) screens->BackToRoot();
        state = TutState::PointAtAbility;
        break;
    case TutState::ClickAbility:
        state = TutState::WaitForAbilityComplete;
        // The blocker goes off and the finger is dismissed, since from here the player has the
        // game back until the Drill cools down.
        if (screenBlocker) screenBlocker->SetActive(false);
        StopPointing(fteFinger.get());
        // The tap hit the blocker and not the HUD slot, so the slot is activated from here.
        if (UIAbilityButton* slot = drillButtonInScene.get()) slot->Activate();
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_AbilityUse, {});
        break;
    case TutState::OpenStore: {
        state = TutState::Wait;
        if (screenBlocker) screenBlocker->SetActive(false);
        StopPointing(fteFinger.get());
        ShowScreenOnTab(ScreenNames::StoreScreen, 0);
        AlphaTweenCanvas(BuyNewStuffText.get(), 1, kStoreHintFade);
        // While it shows, its plate takes the taps: no store button answers unseen under it.
        if (CanvasGroup* note = BuyNewStuffText.get()) note->blocksRaycasts = true;
        // The callback captures this handle and not the tutorial, and its delay runs on GameLogic:
        // in landscape the tutorial completes after about 1 second, well before the 3 seconds are
        // over. The note may be gone by then, hence the test inside.
        Handle<CanvasGroup> hint = BuyNewStuffText;
        if (GameLogic* root = GameLogic::Instance())
            root->StartCoroutineWithDelay(
                [hint] {
                    if (!hint) return;
                    // Taps pass again as soon as the fade-out begins, not when it ends.
                    hint->blocksRaycasts = false;
                    AlphaTweenCanvas(hint.get(), 0, kStoreHintFade);
                },
                kStoreHintSeconds);
        // The store gets a second to open before WaitForStoreClose asks whether a screen is still
        // up.
        AdvanceAfterDelay(state, TutState::WaitForStoreClose, 1, std::optional<TutState>());
        break;
    }
    default:
        break;
    }
}

// ---- completion ----

void FTETutorial_5::CompleteTutorial() {
    // Also reached from the early ways out, so the tutorial counts as complete even when steps
    // were cut short, and the boss tutorial still follows 3 seconds later.
    TutorialController::MarkTutorialComplete(TutorialType::FTE5_ability);
    if (UIHUDController* hud = Hud()) hud->ClearAllButtonStates();
    HandOver(TutorialType::FTE10_boss, kFTETutorial5HandOverSeconds);
    KillTutorial();
}

// ---- the template ----

GameObject* FTETutorial_5::Build(Transform* parent) {
    using namespace tutorial_template;
    GameObject* root = Root(parent, kTemplateName);
    auto* tut = root->AddComponent<FTETutorial_5>();
    tut->ParentRect = RectOf(root);
    tut->rootCG = root->AddComponent<CanvasGroup>();
    // The note over the store it opens: on a plate at the foot of the list, over the last row.
    GameObject* plate = ScreenTemplates::Panel(root->transform(), "BuyNewStuffPlate", 0, 0, 0, 0);
    ScreenTemplates::Place(plate, {0.5f, 0.5f}, {0, -334}, {520, 64});
    plate->GetComponent<Image>()->color = {0.08f, 0.08f, 0.12f, 0.94f};
    GameObject* note = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(plate->transform(), "BuyNewStuffText", "TUTORIAL/FTE5_BUYSTUFF", 26));
    RectOf(note)->StretchToParent();
    // The label takes no taps itself; the plate behind it does, under the control of the group's
    // blocksRaycasts.
    note->GetComponent<Text>()->raycastTarget = false;
    // The group belongs to the plate, not to the label the field is named after, so one fade
    // covers both.
    tut->BuyNewStuffText = tutorial_template::Hidden(plate);
    tut->screenBlocker = TapArea(root->transform(), Action(tut, &FTETutorial_5::ScreenClick));
    // Off until the first BlockerAfter, so a tutorial still waiting for the Drill takes no taps.
    tut->screenBlocker->SetActive(false);
    tut->fteFinger = SharedFinger(root->transform());
    return root;
}
