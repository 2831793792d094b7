/*
 * Leads the player through a pickaxe upgrade in two taps, each of which may land anywhere on the
 * tap area. ScreenClick performs the steps itself, opening the inventory and then invoking the
 * upgrade button, while a hand shows where the real buttons are. Between steps the state sits in
 * Wait, and taps made during the fades and delays are dropped.
 */
#include "tutorials/PickaxeUpgradeTutorial.h"

#include <string>

#include "engine/Animation.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "pickaxes/UIPickaxeInventoryTab.h"
#include "services/Analytics.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialTemplate.h"
#include "tutorials/UITutorialManager.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {
// Where the hand sits from its target, in shares of its own size.
constexpr Vector2 kAtInventoryButton{0.9f, 0.9f};
constexpr Vector2 kAtUpgradeButton{0.2f, 0.8f};
} // namespace

bool PickaxeUpgradeTutorial::CreateTutorial(bool force) { return Show(kTemplateName, force); }

void PickaxeUpgradeTutorial::Update() {
    // Runs ahead of the state check, so the hand is kept in place on later frames too.
    KeepPlacing();
    if (state != TutState::Init) return;
    // Leaves Init at once, so the setup below runs one time.
    state = TutState::Wait;
    if (!TutorialController::IsTutorialEnabled(TutorialType::PickaxeUpgrade)) {
        KillTutorial();
        return;
    }
    if (UIHUDController* hud = Hud()) PlacePointer(ActionFingerLoc.get(), hud->invLoc.get(), kAtInventoryButton);
    if (MainAnimator) MainAnimator->Play("FTE2_2ActionFingerTapLoop");
    AlphaTweenCanvas(ActionFinger.get(), 1, 1, actionFingerTween);
    // Taps start to count after 1 s, when the hand has finished its 1 s fade-in.
    AdvanceAfterDelay(state, TutState::OpenMenu, 1, std::optional<TutState>());
}

void PickaxeUpgradeTutorial::ScreenClick() {
    switch (state) {
    case TutState::OpenMenu:
        state = TutState::Wait;
        AlphaTweenCanvas(ActionFinger.get(), 0, 0.5f, actionFingerTween);
        ShowScreenOnTab(ScreenNames::InventoryMenu, kPickaxeTabIndex);
        // Gives the menu a second to open; the hand's 0.5 s fade-out ends well within it.
        ActionAfterDelay([this] { PointAtUpgrade(); }, 1);
        break;
    case TutState::UpgradePick:
        state = TutState::Wait;
        AlphaTweenCanvas(ActionFinger.get(), 0, 0.5f, actionFingerTween);
        // The tab upgrades the selected pickaxe with blocks, as a tap on its button would.
        if (Button* upgrade = pickUpgradeButton.get()) upgrade->onClick.Invoke();
        CompleteTutorial();
        break;
    default:
        break;
    }
}

void PickaxeUpgradeTutorial::PointAtUpgrade() {
    if (auto* pickaxes = TabComponent<UIPickaxeInventoryTab>(ScreenNames::InventoryMenu, kPickaxeTabIndex)) {
        // Kept for ScreenClick, which invokes this same button.
        pickUpgradeButton = pickaxes->upgradeButtonBlocks;
        if (pickUpgradeButton) PlacePointer(ActionFingerLoc.get(), RectOf(pickUpgradeButton->gameObject()), kAtUpgradeButton);
    }
    AlphaTweenCanvas(ActionFinger.get(), 1, 0.5f, actionFingerTween);
    // Reached even when no button was found; the next tap then skips the upgrade and still
    // completes the tutorial.
    state = TutState::UpgradePick;
}

void PickaxeUpgradeTutorial::CompleteTutorial() {
    TutorialController::MarkTutorialComplete(TutorialType::PickaxeUpgrade);
    Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_PickaxeUpgrade, {});
    KillTutorial();
}

// ---- the template ----

GameObject* PickaxeUpgradeTutorial::Build(Transform* parent) {
    using namespace tutorial_template;
    GameObject* root = Root(parent, kTemplateName);
    auto* tut = root->AddComponent<PickaxeUpgradeTutorial>();
    tut->ParentRect = RectOf(root);
    Pointer pointer = ActionPointer(root->transform());
    tut->ActionFingerLoc = pointer.loc;
    tut->ActionFinger = pointer.group;
    tut->MainAnimator = pointer.animator;
    // Left on by Build, so taps reach ScreenClick during Wait as well and are ignored there.
    tut->screenBlocker = TapArea(root->transform(), Action(tut, &PickaxeUpgradeTutorial::ScreenClick));
    return root;
}

void PickaxeUpgradeTutorial::RegisterTemplate() { FTETutorialBase::RegisterTemplate(kTemplateName, Build); }
