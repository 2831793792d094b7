#pragma once
// The fire tutorial, after the buy tutorial: the power meter is held near full and ready, so a few
// breaks set the pickaxe on fire; a power lit now lasts 10 s and every block broken while it
// burns yields three more. When it goes out a first chest is handed over and the ability tutorial
// follows. A player already past the first biome, prestiged or done with the chest store has it
// marked done without a word. Its overlay takes no taps: they dig.
#include <cstdint>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "pickaxes/PickaxePowerState.h"
#include "tutorials/FTETutorialBase.h"

class UISimplePopup;
namespace engine {
class CanvasGroup;
class Transform;
} // namespace engine

class FTETutorial_11 : public FTETutorialBase {
public:
    static constexpr const char* kTemplateName = "FTETutorial_11";
    // The popup that hands the first chest over (the message popup under a name of its own).
    static constexpr const char* kFreeChestScreen = "TUTFreeChest";
    static constexpr float kFireSeconds = 10.0f;
    static constexpr float kHeldCharge = 0.85f, kLowCharge = 0.75f;
    static constexpr float kExtraBlocks = 3.0f;

#define TW_FTE11_STATE_MEMBERS(X) X(Init, 0) X(Wait, 1) X(OnFire, 2) X(OnFireEnded, 3)
    TW_NESTED_ENUM(TutState, int32_t, TW_FTE11_STATE_MEMBERS)

    // ---- given with the template ----
    engine::Handle<engine::CanvasGroup> SmokingText, OnFireText;

    TutState state = TutState::Init;

    static bool CreateTutorial(bool force) { return Show(kTemplateName, force); }

    void CheckPickaxePowerTransitionEvent(PickaxePowerStates::PowerState changedState);
    // OK of the first-chest popup.
    void OpenChestWithAbility();
    void CompleteTutorial();
    bool TakesTaps() const override { return false; }
    // Digs, and takes the chest once its popup is up.
    void FollowAlong() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate();
    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildFreeChestPopup(engine::Transform* parent);

private:
    // The first-chest popup while it is up: it hands the chest over however it closes.
    engine::Handle<UISimplePopup> chestPopup;
    bool chestPopupShown = false;
    void FadeLater(engine::Handle<engine::CanvasGroup> group, float delay);
};
