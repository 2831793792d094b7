#pragma once
// The pickaxe upgrade tutorial after the first prestige, when the player holds one Wood block and
// the Wood pickaxe again: the hand shows the inventory button, a tap anywhere opens the inventory
// on its pickaxe tab, the hand moves to the upgrade-with-blocks button and the next tap presses it
// for the player. Only the step to prestige level 1 asks for it, so it is never asked again.
#include <cstdint>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "tutorials/FTETutorialBase.h"

namespace engine {
class Animation;
class Button;
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine

class PickaxeUpgradeTutorial : public FTETutorialBase {
public:
    static constexpr const char* kTemplateName = "PickaxeUpgradeTutorial";
    static constexpr int32_t kPickaxeTabIndex = 1;

#define TW_PICKAXE_UPGRADE_STATE_MEMBERS(X) X(Wait, 0) X(Init, 1) X(OpenMenu, 2) X(UpgradePick, 3)
    TW_NESTED_ENUM(TutState, int32_t, TW_PICKAXE_UPGRADE_STATE_MEMBERS)

    // ---- given with the template ----
    engine::Handle<engine::GameObject> screenBlocker;
    engine::Handle<engine::RectTransform> ParentRect, ActionFingerLoc;
    engine::Handle<engine::CanvasGroup> ActionFinger;
    engine::Handle<engine::Animation> MainAnimator;

    TutState state = TutState::Init;
    int actionFingerTween = -1;
    engine::Handle<engine::Button> pickUpgradeButton;

    // False when another tutorial is shown and the show is not forced.
    static bool CreateTutorial(bool force);

    void ScreenClick() override;
    void Update() override;

    static void RegisterTemplate();
    static engine::GameObject* Build(engine::Transform* parent);

private:
    void PointAtUpgrade();
    void CompleteTutorial();
};
