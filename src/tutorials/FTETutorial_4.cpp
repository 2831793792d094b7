/*
 * Leads the player to a first tutorial chest and on to the start of its unlock timer, as a state
 * machine with two drivers. Update runs Step each frame in the main scene and moves the states up
 * to the chest's arrival; from OpenMenu on, ScreenClick moves them tap by tap. OnChestDiscovered
 * joins the two halves, reached from the discovery event or from Step finding the chest in a slot.
 * Between steps the state is parked in Wait, which neither driver handles, until a delayed action
 * sets the next one. EndOfFrameChecks makes the overlay stand aside while the pickaxe power is
 * active.
 */
#include "tutorials/FTETutorial_4.h"

#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ui/UIChestDiscover.h"
#include "chests/ui/UIChestInfoPopup.h"
#include "chests/ui/UIChestStoreTab.h"
#include "chests/ui/UIChestWidget.h"
#include "core/SceneController.h"
#include "engine/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "mining/Biomes.h"
#include "pickaxes/PickaxePowerController.h"
#include "services/Analytics.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialTemplate.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"

using namespace engine;
using CS = ChestData::ChestState;

namespace {
constexpr const char* kFTETutorial4TapLoopClip = "FTE2_2ActionFingerTapLoop";
// The goal is set at least 5 walls ahead of the count, and the wait for the panel ends once the
// count is within 4 of it, so a goal just pushed forward needs one more wall to end that wait.
constexpr int32_t kGoalAhead = 5, kPanelAhead = 4;
constexpr float kHesitationSeconds = 30.0f, kFTETutorial4HandOverSeconds = 10.0f;

// Looked up at each call, since the panel depends on the layout and the window may turn between
// two calls.
UIChestDiscover* Panel() { return UIChestDiscover::GetInstance(FTETutorialBase::Landscape()); }
} // namespace

// Any state but Empty counts, so the chest is found whatever stage it has reached. Without a
// controller the answer is false.
bool FTETutorial_4::TutorialChestInSlot() {
    ChestController* chests = ChestController::instance();
    if (!chests) return false;
    for (const ChestData& c : chests->chests)
        if (c.chestSize == ChestSize::tutorial && c.chestState != CS::Empty) return true;
    return false;
}

void FTETutorial_4::WatchDiscoveries(bool watch) {
    // Removing first keeps the handler from being added twice. The delegate is bound to this
    // object, so it has to be off the event before the object goes; OnDestroy sees to that.
    const Delegate<void(ChestSize)> handler(this, &FTETutorial_4::OnChestDiscovered);
    ChestDiscoverController::OnChestDiscovered.Remove(handler);
    if (watch) ChestDiscoverController::OnChestDiscovered.Add(handler);
}

void FTETutorial_4::Blocker(bool on) {
    if (screenBlocker) screenBlocker->SetActive(on);
}

void FTETutorial_4::PointerAt(RectTransform* target, float fx, float fy) {
    PlacePointer(ActionFingerLoc.get(), target, {fx, fy});
}

// ---- frame steps ----

void FTETutorial_4::Update() {
    if (!SceneController::IsMainScene()) return;
    KeepPlacing();
    // A false from Step skips the overlay checks for this frame, as in every frame spent waiting
    // for the biome.
    if (Step()) EndOfFrameChecks();
}

bool FTETutorial_4::Step() {
    ChestDiscoverController* discovery = ChestDiscoverController::instance();
    // One case runs per frame: a state set here is acted on in the next frame at the earliest.
    // States without a case fall to the default and still get the end-of-frame checks.
    switch (state) {
    case TutState::Init:
        state = TutState::Wait;
        if (!TutorialController::IsTutorialEnabled(TutorialType::FTE4_questchest)) {
            KillTutorial();
            return false;
        }
        state = TutState::WaitForTundra;
        break;
    case TutState::WaitForTundra:
        // Compares the enum's numbers, so the order of Biomes matters: a top biome numbered above
        // Desert passes, and a prestige passes whatever the biome.
        if (TopBiomeIndex() <= static_cast<int32_t>(Biomes::Desert) && !Prestiged()) return false;
        state = TutState::EnableChestDiscov;
        break;
    case TutState::EnableChestDiscov: {
        UIChestDiscover::EnableChestDiscovery();
        // The chest may already be there when the tutorial starts; then the goal, the panel and
        // the event are skipped. OnChestDiscovered parks the state, so this does not repeat next
        // frame.
        if (TutorialChestInSlot()) {
            OnChestDiscovered(ChestSize::tutorial);
            return false;
        }
        const int32_t progress = discovery ? discovery->wallBrokenProgress : 0;
        // Raises the goal, never lowers it: with 10 walls broken the target stays 30, since 15 is
        // less; with 28 broken it becomes 33.
        if (progress + kGoalAhead >= wallTarget) wallTarget = progress + kGoalAhead;
        if (discovery) discovery->SetTempWallGoal(wallTarget);
        WatchDiscoveries(true);
        UIChestDiscover* panel = Panel();
        if (panel) panel->UpdateView();
        // A panel already open needs no pointer to its arrow.
        if (panel && panel->m_shown) {
            state = TutState::CheckForWallCountTab;
            break;
        }
        state = TutState::Wait;
        if (panel && panel->spinArrow && ActionFingerLoc) {
            // On the arrow of the quest panel shown (one stands in each layout); in landscape the
            // panel is at the window's right edge, and the hand stands left of its arrow.
            PlacePointer(
                ActionFingerLoc.get(),
                []() -> RectTransform* {
                    // Given as a function and not as a fixed rect, so that each look-up finds the
                    // arrow of the layout in use at that moment. It yields null when there is no
                    // panel or arrow.
                    UIChestDiscover* shown = Panel();
                    return shown && shown->spinArrow ? RectOf(shown->spinArrow.get()) : nullptr;
                },
                {0.9f, 0.9f}, Vector2{0.9f - 1.5f, 0.9f});
            // Flips the hand vertically for this one target; OnChestDiscovered sets the scale back
            // to 1 before the hand moves to the chest button.
            if (Landscape()) ActionFingerLoc->localScale = {1, -1, 1};
        }
        if (MainAnimator) MainAnimator->Play(kFTETutorial4TapLoopClip);
        ActionAfterDelay([this] { AlphaTweenCanvas(ActionFinger.get(), 1, 1, actionFingerTween); }, 1.5f);
        AdvanceAfterDelay(state, TutState::CheckForWallCountTab, 1, std::optional<TutState>());
        break;
    }
    case TutState::CheckForWallCountTab: {
        // Asked before the panel is looked at, because the chest can arrive while the pointer
        // still stands at the arrow.
        if (TutorialChestInSlot()) {
            OnChestDiscovered(ChestSize::tutorial);
            return false;
        }
        UIChestDiscover* shown = UIChestDiscover::Instance();
        const int32_t progress = discovery ? discovery->wallBrokenProgress : 0;
        // Goes on when the player has opened the panel or when the goal is near: with a target of
        // 30 that is from 26 walls broken. In the second case the panel is opened for the player,
        // so the last walls are counted in view.
        if ((shown && shown->m_shown) || progress + kPanelAhead >= wallTarget) {
            if (shown && !shown->m_shown) shown->Show();
            AlphaTweenCanvas(ActionFinger.get(), 0, 0.5f, actionFingerTween);
            state = TutState::BeginBreaksWait;
        }
        break;
    }
    // Lasts a single frame, so that the 30 second timer for the corner hint is started once.
    // Started in WaitForWallBreaks, it would be set anew every frame.
    case TutState::BeginBreaksWait:
        state = TutState::WaitForWallBreaks;
        AfterDelayIn(state, std::optional(TutState::WaitForWallBreaks), kHesitationSeconds,
                     [this] { AlphaTweenCanvas(TapFingerCorner.get(), 1, 1, fingerCornerTween); });
        break;
    case TutState::WaitForWallBreaks:
        // Backs up the discovery event: whichever notices the chest first calls OnChestDiscovered,
        // which leaves this state.
        if (TutorialChestInSlot()) {
            OnChestDiscovered(ChestSize::tutorial);
            return false;
        }
        break;
    default:
        break;
    }
    return true;
}

void FTETutorial_4::EndOfFrameChecks() {
    if (alphaChecksOn) HideBehindScreens(rootCG.get());
    // Repeated every frame while the power is active, so a blocker switched on by a delayed action
    // in the meantime goes off again. The flag set here makes the code below run once when the
    // power ends.
    if (PickaxePowerController::IsActive) {
        fireCheckOverride = true;
        Blocker(false);
        // Stops the check above from handling the group's alpha while it is held at 0.
        alphaChecksOn = false;
        if (rootCG) rootCG->alpha = 0;
        UIScreenManager* screens = Screens();
        // With the blocker off, taps reach the popup itself. Its start button is disabled so that
        // the unlock cannot be started there, past the UnlockChest step.
        if (screens && screens->GetActiveScreenName() == ScreenNames::ChestOpenPopup)
            if (auto* popup = screens->GetScreenComponent<UIChestInfoPopup>(); popup && popup->startCountdownButton)
                popup->startCountdownButton->interactable = false;
        return;
    }
    if (!fireCheckOverride) return;
    fireCheckOverride = false;
    // Both tests here go by the numbers in TutState, so new states must keep the order: OpenMenu
    // is 7, the later tap steps 8 and 9, and a parked Wait is 0.
    if (static_cast<int32_t>(state) >= static_cast<int32_t>(TutState::OpenMenu)) {
        if (UIScreenManager* screens = Screens()) screens->CheckBackToRoot();
        ActionAfterDelay([this] { Blocker(true); }, 1);
    }
    if (static_cast<int32_t>(state) <= static_cast<int32_t>(TutState::OpenMenu)) alphaChecksOn = true;
}

void FTETutorial_4::OnChestDiscovered(ChestSize) {
    // Parks the state and leaves the event first, so that neither a later frame nor another
    // discovery runs this again. The size passed in is not used.
    state = TutState::Wait;
    WatchDiscoveries(false);
    ActionAfterDelay(
        [] {
            if (UIChestDiscover* panel = Panel()) panel->Hide();
        },
        1);
    // The hint appears only after a long wait, so often there is nothing to fade out.
    if (Visible(TapFingerCorner.get())) AlphaTweenCanvas(TapFingerCorner.get(), 0, 1, fingerCornerTween);
    if (ActionFingerLoc) ActionFingerLoc->localScale = {1, 1, 1};
    if (UIHUDController* hud = Hud()) PointerAt(hud->chestLoc.get(), 0.9f, 0.9f);
    if (MainAnimator) MainAnimator->Play(kFTETutorial4TapLoopClip);
    // The blocker and OpenMenu come on together: from the moment the overlay takes a tap,
    // ScreenClick has a case for it.
    ActionAfterDelay(
        [this] {
            AlphaTweenCanvas(ActionFinger.get(), 1, 1, actionFingerTween);
            Blocker(true);
            state = TutState::OpenMenu;
        },
        1);
    Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_ChestFirstDiscovery, {});
}

// ---- taps ----

void FTETutorial_4::ScreenClick() {
    UIScreenManager* screens = Screens();
    // Called by the tap area made in Build. Each case first parks the state in Wait, so a second
    // tap during the transition does nothing.
    switch (state) {
    case TutState::OpenMenu:
        state = TutState::Wait;
        AlphaTweenCanvas(ActionFinger.get(), 0, 0.5f, actionFingerTween);
        // The overlay has to stay visible over the chest screen opened next, so its alpha is set
        // to full and the hiding behind open screens is switched off.
        if (rootCG) rootCG->alpha = 1;
        if (screens) screens->Show(ScreenNames::ChestScreen);
        alphaChecksOn = false;
        ActionAfterDelay(
            [this] {
                UIScreenManager* s = Screens();
                auto* tab = s ? s->GetActiveScreenComponent<UIChestStoreTab>() : nullptr;
                ChestController* chests = ChestController::instance();
                if (tab && chests) {
                    for (size_t i = 0; i < tab->chestWidgets.size(); ++i) {
                        const UIChestWidget* w = tab->chestWidgets[i].get();
                        // Widgets without a valid slot are passed over before chestIndex is used
                        // to index the controller's chests.
                        if (!w || w->chestIndex < 0 || w->chestIndex >= ChestController::MAX_CHEST_SLOTS) continue;
                        const ChestData& c = chests->chests[static_cast<size_t>(w->chestIndex)];
                        if (c.chestSize == ChestSize::tutorial && c.chestState == CS::Active) {
                            chestIndex = static_cast<int32_t>(i);
                            break;
                        }
                    }
                    // If no widget matched, chestIndex keeps its earlier value, 0 at the start,
                    // and the pointer goes to the first widget. The test also covers an empty
                    // list, where 0 < 0 fails and the pointer is not moved.
                    if (chestIndex < static_cast<int32_t>(tab->chestWidgets.size()))
                        if (const UIChestWidget* w = tab->chestWidgets[static_cast<size_t>(chestIndex)].get())
                            PointerAt(RectOf(w->gameObject()), 0.8f, 1.1f);
                    AlphaTweenCanvas(ActionFinger.get(), 1, 0.5f, actionFingerTween);
                }
                // Set even when the tab was not found, so the next tap still leads on and the
                // player is not held under the blocker.
                state = TutState::OpenChestInfo;
            },
            1);
        break;
    case TutState::OpenChestInfo:
        state = TutState::Wait;
        AlphaTweenCanvas(ActionFinger.get(), 0, 0.5f, actionFingerTween);
        if (screens) {
            screens->Show(ScreenNames::ChestOpenPopup);
            infoPopup = screens->GetScreenComponent<UIChestInfoPopup>();
            ChestController* chests = ChestController::instance();
            // The popup is handed the address of the controller's own entry, not of a local copy.
            if (infoPopup && chests && chestIndex >= 0 && chestIndex < ChestController::MAX_CHEST_SLOTS)
                infoPopup->SetChestData(&chests->chests[static_cast<size_t>(chestIndex)]);
        }
        ActionAfterDelay(
            [this] {
                if (infoPopup && infoPopup->startCountdownButton) {
                    // Kept for the last tap, which presses this button. Without a popup or button
                    // the state still moves on and that tap just completes the tutorial.
                    startUnlockButton = infoPopup->startCountdownButton;
                    PointerAt(RectOf(startUnlockButton->gameObject()), 0.8f, 0.8f);
                    AlphaTweenCanvas(ActionFinger.get(), 1, 0.5f, actionFingerTween);
                }
                state = TutState::UnlockChest;
            },
            1);
        break;
    case TutState::UnlockChest:
        state = TutState::Wait;
        AlphaTweenCanvas(ActionFinger.get(), 0, 0.5f, actionFingerTween);
        // The tap landed on the overlay, so the button's own click handlers are run from here.
        if (Button* start = startUnlockButton.get()) start->onClick.Invoke();
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_ChestUnlockStarted, {});
        CompleteTutorial();
        break;
    default:
        break;
    }
}

// ---- completion ----

void FTETutorial_4::CompleteTutorial() {
    // The completion is recorded and the next tutorial, due in 10 seconds, is arranged before
    // KillTutorial ends this one.
    TutorialController::MarkTutorialComplete(TutorialType::FTE4_questchest);
    if (UIHUDController* hud = Hud()) hud->ClearAllButtonStates();
    HandOver(TutorialType::FTE9_runicgift, kFTETutorial4HandOverSeconds);
    KillTutorial();
}

void FTETutorial_4::KillTutorial() {
    // The tap area goes off first, so TakesTaps is false by the time the base class does its part.
    // Init also comes here when the tutorial is not enabled, without marking it complete.
    Blocker(false);
    FTETutorialBase::KillTutorial();
}

void FTETutorial_4::OnDestroy() {
    WatchDiscoveries(false);
    FTETutorialBase::OnDestroy();
}

// ---- the template ----

GameObject* FTETutorial_4::Build(Transform* parent) {
    using namespace tutorial_template;
    GameObject* root = Root(parent, kTemplateName);
    auto* tut = root->AddComponent<FTETutorial_4>();
    tut->ParentRect = RectOf(root);
    tut->rootCG = root->AddComponent<CanvasGroup>();
    tut->rootCG->blocksRaycasts = false;
    tut->TapFingerCorner = Caption(root->transform(), "TapFingerCorner", "TUTORIAL/FTE4_HINT", 26, {0, -345});
    Pointer pointer = ActionPointer(root->transform());
    tut->ActionFingerLoc = pointer.loc;
    tut->ActionFinger = pointer.group;
    tut->MainAnimator = pointer.animator;
    tut->screenBlocker = TapArea(root->transform(), Action(tut, &FTETutorial_4::ScreenClick));
    // Off from the start: taps belong to the game until the chest has been found.
    tut->screenBlocker->SetActive(false);
    return root;
}
