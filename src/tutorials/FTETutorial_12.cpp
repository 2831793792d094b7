/*
 * Points a finger at the inventory button and waits until the inventory is the active screen, then
 * turns it to the furnace tab and completes. Update advances one state at a time, and
 * PointAtBackpack lasts a single frame, just long enough to start the coroutine that places the
 * finger. Players with a recorded furnace craft go from Init straight to completion.
 */
#include "tutorials/FTETutorial_12.h"

#include "core/SceneController.h"
#include "engine/ui/RectTransform.h"
#include "progression/RecordsController.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialTemplate.h"
#include "tutorials/UIFTEFinger.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {
constexpr float kFTETutorial12HandOverSeconds = 5.0f;
} // namespace

void FTETutorial_12::Update() {
    if (!SceneController::IsMainScene()) return;
    // On its button wherever the layout puts it (a turned window lays the HUD out anew).
    KeepPointing(finger.get(), true);
    switch (state) {
    case TutState::Init:
        if (!TutorialController::IsTutorialEnabled(TutorialType::FTE12_furancePointer)) {
            KillTutorial();
            return;
        }
        if (RecordsController::GetIntRecord(Record::FurnaceCrafts) >= 1) {
            state = TutState::Wait;
            CompleteTutorial();
            return;
        }
        state = TutState::PointAtBackpack;
        break;
    case TutState::PointAtBackpack:
        // The state moves on before the coroutine starts, so it is started once and not on every
        // frame.
        state = TutState::WaitForMenu;
        StartCoroutine(MoveFingerToBackpackAfterFrame());
        break;
    case TutState::WaitForMenu: {
        UIScreenManager* screens = Screens();
        if (!screens || screens->GetActiveScreenName() != ScreenNames::InventoryMenu) break;
        UIScreenManager::UIScreen* inventory = screens->LoadedScreen(ScreenNames::InventoryMenu);
        if (auto* tabs = inventory ? inventory->GetComponent<UITabbedWindow>() : nullptr) {
            tabs->ShowTabIndex(kFurnaceTab);
            if (finger) finger->QuickFadeFinger();
        }
        // Completion does not depend on finding the tabs; having the inventory on top is enough.
        state = TutState::Wait;
        CompleteTutorial();
        break;
    }
    default:
        break;
    }
}

Routine FTETutorial_12::MoveFingerToBackpackAfterFrame() {
    co_await WaitForEndOfFrame{};
    // The HUD is looked up after the wait, so one that went away during the frame is not used.
    if (UIHUDController* hud = Hud()) PointAt(finger.get(), hud->invLoc.get(), FingerAnimation::SlideInFromBelow);
}

// This only opens the inventory; a later Update sees it on top and does the rest, as it would
// after a player's own tap.
void FTETutorial_12::FollowAlong() {
    UIHUDController* hud = Hud();
    if (state == TutState::WaitForMenu && hud)
        hud->ToggleInventory();
    else
        FTETutorialBase::FollowAlong();
}

void FTETutorial_12::CompleteTutorial() {
    TutorialController::MarkTutorialComplete(TutorialType::FTE12_furancePointer);
    HandOver(TutorialType::FTE4_questchest, kFTETutorial12HandOverSeconds);
    KillTutorial();
}

// ---- the template ----

GameObject* FTETutorial_12::Build(Transform* parent) {
    using namespace tutorial_template;
    GameObject* root = Root(parent, kTemplateName);
    auto* tut = root->AddComponent<FTETutorial_12>();
    tut->parent = RectOf(root);
    tut->finger = SharedFinger(root->transform());
    return root;
}
