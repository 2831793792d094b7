/*
 * Sets the pickaxe on fire for the player and then gives them a first chest. Update leaves Init
 * and keeps the power charged while the state is Wait; after that the power's own events drive it,
 * Active to OnFire and End to OnFireEnded. The popup shown after End leads to
 * OpenChestWithAbility, through its button or through Update noticing that it is gone. The event
 * subscription and the duration override are static state of PickaxePowerController, taken in
 * Awake and given back in OnDestroy.
 */
#include "tutorials/FTETutorial_11.h"

#include "core/GameLogic.h"
#include "core/SceneController.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "pickaxes/PickaxePowerController.h"
#include "services/Analytics.h"
#include "state/Stat.h"
#include "state/StatController.h"
#include "tutorials/FTETutorial_5.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialTemplate.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

using namespace engine;
using PS = PickaxePowerController::PowerState;
using Bits = UIHUDController::MenuButtonDisabledState;

namespace {
constexpr float kFTETutorial11TextFade = 0.8f;
constexpr float kSmokingSeconds = 5.0f, kOnFireSeconds = 3.5f;
constexpr float kPopupDelay = 1.0f, kFTETutorial11HandOverSeconds = 1.0f;
} // namespace

void FTETutorial_11::Awake() {
    const Delegate<void(PS)> handler(this, &FTETutorial_11::CheckPickaxePowerTransitionEvent);
    // Removing an equal delegate first leaves one subscription even if Awake runs again; two would
    // log the events and schedule the popup twice.
    PickaxePowerController::PickaxePowerEvent.Remove(handler);
    PickaxePowerController::PickaxePowerEvent.Add(handler);
    PickaxePowerController::FTEDurationOverride = true;
    PickaxePowerController::DurationOverride = kFireSeconds;
}

// The event is static and outlives this object, so the handler has to leave it here. The override
// is cleared here too because the tutorial can end without completing.
void FTETutorial_11::OnDestroy() {
    PickaxePowerController::PickaxePowerEvent.Remove(
        Delegate<void(PS)>(this, &FTETutorial_11::CheckPickaxePowerTransitionEvent));
    PickaxePowerController::FTEDurationOverride = false;
    FTETutorialBase::OnDestroy();
}

// A fade out later through the game root, of a group that may be gone by then.
void FTETutorial_11::FadeLater(Handle<CanvasGroup> group, float delay) {
    GameLogic* root = GameLogic::Instance();
    if (!root || !group) return;
    // The coroutine runs on the game root and captures only the handle, so it needs nothing from
    // this tutorial and tests the group again when the delay is over.
    root->StartCoroutineWithDelay(
        [group] {
            if (group) AlphaTweenCanvas(group.get(), 0, kFTETutorial11TextFade);
        },
        delay);
}

void FTETutorial_11::Update() {
    if (!SceneController::IsMainScene()) return;
    // The popup closed without its OK (the back key, a screen that cleared it): the chest is the
    // player's all the same.
    if (state == TutState::OnFireEnded && chestPopupShown && !chestPopup) {
        OpenChestWithAbility();
        return;
    }
    if (state == TutState::Wait && PickaxePowerController::CurrentPowerState() == PS::Cooldown)
        PickaxePowerController::SetState(PS::CooldownComplete);
    if (state == TutState::Init) {
        // Players who are past this point of the game have no use for it. The chest store's own
        // saved flag: a tutorial whose code is missing counts as done, which is not this player's.
        if (TopBiomeIndex() > 0 || Prestiged() || TutorialController::SavedAsComplete(TutorialType::FTE7_cheststore)) {
            TutorialController::MarkTutorialComplete(TutorialType::FTE11_fire);
            KillTutorial();
            return;
        }
        if (!TutorialController::IsTutorialEnabled(TutorialType::FTE11_fire)) {
            state = TutState::Wait;
            KillTutorial();
            return;
        }
        if (UIHUDController* hud = Hud()) hud->SetButtonStatus(Bits::Player | Bits::Chest | Bits::Biome);
        if (SmokingText) {
            AlphaTweenCanvas(SmokingText.get(), 1, kFTETutorial11TextFade);
            FadeLater(SmokingText, kSmokingSeconds);
        }
        state = TutState::Wait;
        // The same test above was passed over in this frame while the state was still Init, so a
        // cooldown in progress is ended here without waiting a frame.
        if (PickaxePowerController::CurrentPowerState() == PS::Cooldown) PickaxePowerController::SetState(PS::CooldownComplete);
    }
    // The charge is only ever raised.
    if (state == TutState::Wait && !PickaxePowerController::IsActive &&
        PickaxePowerController::PercentCompleteThreshold < kLowCharge)
        PickaxePowerController::PercentCompleteThreshold = kHeldCharge;
}

void FTETutorial_11::CheckPickaxePowerTransitionEvent(PS changedState) {
    switch (changedState) {
    case PS::Active:
        state = TutState::OnFire;
        AlphaTweenCanvas(OnFireText.get(), 1, kFTETutorial11TextFade);
        // Both captions are built at the same spot, so the first has to go as the second comes in;
        // its own delayed fade may still be seconds away.
        if (SmokingText) AlphaTweenCanvas(SmokingText.get(), 0, 0.5f);
        FadeLater(OnFireText, kOnFireSeconds);
        // The modifier is filed under this tutorial's type, which is the key that End and
        // CompleteTutorial use to take it off again.
        StatController::UpdatePlayerStat(Stat::BlockAdder, TutorialType::FTE11_fire, kExtraBlocks);
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_OnFire, {});
        break;
    case PS::End: {
        state = TutState::OnFireEnded;
        Handle<FTETutorial_11> self(this);
        // The tutorial may be destroyed during the one-second wait, so the callback holds a handle
        // and tests it before use.
        ActionAfterDelay(
            [self] {
                UIScreenManager* screens = Screens();
                if (!self || !screens) return;
                screens->Show(kFreeChestScreen);
                auto* popup = screens->GetScreenComponent<UISimplePopup>();
                if (!popup) return;
                popup->SetupPopup("TUTORIAL/FTE_FIRSTCHEST_TITLE", "TUTORIAL/FTE_FIRSTCHEST_MSG", false,
                                  [self] {
                                      if (self) self->OpenChestWithAbility();
                                  },
                                  nullptr);
                // The chest is handed over, not offered: there is nothing to cancel.
                if (GameObject* cancel = popup->cancelButton.get()) cancel->SetActive(false);
                self->chestPopup = popup;
                // Tells a popup that is gone from one not shown yet, since the handle is empty in
                // both cases.
                self->chestPopupShown = true;
            },
            kPopupDelay);
        // The extra blocks stop with the fire, not a second later with the popup.
        StatController::RemoveAllStatModifiersForOrigin(TutorialType::FTE11_fire);
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_OnFireEnd, {});
        break;
    }
    default:
        break;
    }
}

void FTETutorial_11::FollowAlong() {
    UIScreenManager* screens = Screens();
    auto* popup = screens && screens->GetActiveScreenName() == kFreeChestScreen ? screens->GetScreenComponent<UISimplePopup>() : nullptr;
    if (state == TutState::OnFireEnded && popup)
        popup->OnOkayButton();
    else
        FTETutorialBase::FollowAlong();
}

void FTETutorial_11::OpenChestWithAbility() {
    // Cleared first so that Update does not take the closed popup for one still owed and hand the
    // chest over a second time.
    chestPopupShown = false;
    OpenTutorialChest();
    CompleteTutorial();
}

void FTETutorial_11::CompleteTutorial() {
    TutorialController::MarkTutorialComplete(TutorialType::FTE11_fire);
    PickaxePowerController::FTEDurationOverride = false;
    StatController::RemoveAllStatModifiersForOrigin(TutorialType::FTE11_fire);
    HandOver(TutorialType::FTE5_ability, kFTETutorial11HandOverSeconds);
    KillTutorial();
}

// ---- the template ----

GameObject* FTETutorial_11::Build(Transform* parent) {
    using namespace tutorial_template;
    GameObject* root = Root(parent, kTemplateName);
    auto* tut = root->AddComponent<FTETutorial_11>();
    tut->SmokingText = Caption(root->transform(), "SmokingText", "TUTORIAL/FTE11_SMOKING", 28, {0, -262}, 2);
    tut->OnFireText = Caption(root->transform(), "OnFireText", "TUTORIAL/FTE11_ONFIRE", 34, {0, -262}, 2);
    return root;
}

GameObject* FTETutorial_11::BuildFreeChestPopup(Transform* parent) {
    return ScreenTemplates::BuildSimplePopup(parent, kFreeChestScreen);
}

void FTETutorial_11::RegisterTemplate() {
    FTETutorialBase::RegisterTemplate(kTemplateName, Build);
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kFreeChestScreen), BuildFreeChestPopup);
}
