/*
 * Walks the finger from the HUD chest button to an opened chest and then to the runic store.
 * Update does its setup and first pointing in one frame and afterwards just keeps the finger on
 * its target; the rest is driven by calls from the chest tab, the chest event and the screen tap.
 * The handlers test the state or the tutorial's enabled flag before acting, so calls that come out
 * of turn change nothing.
 */
#include "tutorials/FTETutorial_7.h"

#include "chests/ChestController.h"
#include "core/SceneController.h"
#include "engine/DateTime.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "services/Analytics.h"
#include "store/UISpecialofferUpsell.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialTemplate.h"
#include "tutorials/UIFTEFinger.h"
#include "tutorials/UITutorialManager.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"

using namespace engine;

namespace {
constexpr float kFTETutorial7HandOverSeconds = 15.0f;
} // namespace

void FTETutorial_7::Awake() {
    // OnDestroy builds an equal Action to unsubscribe, so the object and method must match there.
    const Action opened(this, &FTETutorial_7::OpenedFreeChest);
    ChestController::OnChestOpenEvent.Remove(opened);
    ChestController::OnChestOpenEvent.Add(opened);
}

void FTETutorial_7::OnDestroy() {
    ChestController::OnChestOpenEvent.Remove(Action(this, &FTETutorial_7::OpenedFreeChest));
    FTETutorialBase::OnDestroy();
}

void FTETutorial_7::Update() {
    if (!SceneController::IsMainScene()) return;
    // On its button wherever the layout puts it (a turned window lays the HUD out anew).
    KeepPointing(finger.get(), true);
    if (state == TutState::Init) {
        if (!TutorialController::IsTutorialEnabled(TutorialType::FTE7_cheststore)) {
            state = TutState::Wait;
            KillTutorial();
            return;
        }
        if (TopBiomeIndex() >= 1) CompleteTutorial();
        ChestController* chests = ChestController::instance();
        // Has to come before DayTaken is set further down, as both run in the same frame the first
        // time.
        if (chests && !DayTaken) chests->ResetFreeChestTimer();
        state = TutState::Wait;
    }
    // Passed once: the state moves on to ChestOpening below, so later frames stop here.
    if (state != TutState::Wait) return;
    if (UIHUDController* hud = Hud()) PointAt(finger.get(), hud->chestLoc.get(), FingerAnimation::SlideInFromBelow);
    state = TutState::ChestOpening;
    // A day off every counting timer, the slots' and the free chest's, once per game.
    if (DayTaken) return;
    DayTaken = true;
    // A resume time of one day ago makes the timers count 24 hours as gone: one with 30 hours left
    // would have 6.
    if (ChestController* chests = ChestController::instance()) chests->UpdateTimersFromResume(DateTime::UtcNow().AddDays(-1));
}

void FTETutorial_7::OnOpenChestMenu(RectTransform* freeChestButton) {
    if (!TutorialController::IsTutorialEnabled(TutorialType::FTE7_cheststore) || !freeChestButton) return;
    PointAt(finger.get(), freeChestButton, FingerAnimation::SlideInFromBelow);
    Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_OpenChestMenu, {});
}

void FTETutorial_7::OnCloseChestMenu() {
    // Once a chest is opened the finger belongs on the runic button, so closing the menu must not
    // pull it back.
    if (!TutorialController::IsTutorialEnabled(TutorialType::FTE7_cheststore) || state == TutState::ChestOpened) return;
    if (UIHUDController* hud = Hud()) PointAt(finger.get(), hud->chestLoc.get(), FingerAnimation::SlideInFromBelow);
}

void FTETutorial_7::OpenedFreeChest() {
    if (state != TutState::ChestOpening) return;
    state = TutState::ChestOpened;
    if (UIHUDController* hud = Hud()) PointAt(finger.get(), hud->runicLoc.get(), FingerAnimation::SlideInFromBelow);
    if (finger) finger->SetupClickBlocker(Action(this, &FTETutorial_7::ScreenClick));
    timeStarted = Time::time;
    Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_FreeChestOpened, {});
}

bool FTETutorial_7::TakesTaps() const { return state == TutState::ChestOpened; }

void FTETutorial_7::ScreenClick() {
    // Drops a tap that comes too soon after the chest opened. If that was at 10.0 s, a tap at 10.3
    // is ignored and one at 10.5 goes through.
    if (state != TutState::ChestOpened || Time::time - timeStarted < kTapGuardSeconds) return;
    // The store opens first so that the offer ends up over it.
    ShowScreenOnTab(ScreenNames::StoreScreen, kRunicStoreTab);
    UISpecialofferUpsell::ShowOffer();
    Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_SpecialOfferShown, {});
    CompleteTutorial();
}

void FTETutorial_7::CompleteTutorial() {
    TutorialController::MarkTutorialComplete(TutorialType::FTE7_cheststore);
    HandOver(TutorialType::FTE3_skill, kFTETutorial7HandOverSeconds);
    KillTutorial();
}

// ---- the template ----

GameObject* FTETutorial_7::Build(Transform* parent) {
    using namespace tutorial_template;
    GameObject* root = Root(parent, kTemplateName);
    auto* tut = root->AddComponent<FTETutorial_7>();
    tut->parent = RectOf(root);
    tut->finger = SharedFinger(root->transform());
    return root;
}
