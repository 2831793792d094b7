#pragma once
// The ability tutorial, after the fire tutorial: once the Drill is unlocked the finger shows the
// equipment button, the menu opens on its ability tab, the Drill's info popup opens, the Drill is
// equipped into a slot, the menu closes, the player uses the Drill from its HUD slot and, once it
// cools down, the store opens for a moment; the boss tutorial follows. While the Drill is locked
// it takes no step and gives way, once a second, to an unfinished tutorial ahead of it.
#include <cstdint>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "tutorials/FTETutorialBase.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine
class UIAbilityButton;
class UIAbilityButtonv3;
class UIAbilityInfoPopup;
class UIAbilityTab;
class UIFTEFinger;

class FTETutorial_5 : public FTETutorialBase {
public:
    static constexpr const char* kTemplateName = "FTETutorial_5";
    static constexpr float CHECK_TUT_DELAY = 1.0f;

#define TW_FTE5_STATE_MEMBERS(X)                                                                                 \
    X(Wait, 0) X(Init, 1) X(FingerToMenu, 2) X(OpenMenu, 3) X(OpenAbilityInfo, 4) X(WaitForAbilityInfo, 5)      \
    X(EquipButton, 6) X(ChooseSlot, 7) X(WaitForMenuClose, 8) X(PointAtAbility, 9) X(ClickAbility, 10)          \
    X(WaitForAbilityComplete, 11) X(OpenStore, 12) X(WaitForStoreClose, 13)
    TW_NESTED_ENUM(TutState, int32_t, TW_FTE5_STATE_MEMBERS)

    // ---- given with the template ----
    engine::Handle<engine::GameObject> screenBlocker;
    engine::Handle<UIFTEFinger> fteFinger;
    engine::Handle<engine::RectTransform> ParentRect;
    engine::Handle<engine::CanvasGroup> rootCG, BuyNewStuffText;

    TutState state = TutState::Init;
    float m_checkForTutorial = 0;
    engine::Handle<UIAbilityTab> abilityTab;
    engine::Handle<UIAbilityButtonv3> drillButton, equipSlot;
    engine::Handle<UIAbilityInfoPopup> infoPopup;
    engine::Handle<UIAbilityButton> drillButtonInScene;
    int32_t drillSlot = 0;  // the equipped slot whose HUD button is drillButtonInScene

    static bool CreateTutorial(bool force) { return Show(kTemplateName, force); }

    void ScreenClick() override;
    bool TakesTaps() const override { return screenBlocker && screenBlocker->activeSelf(); }
    bool WaitsForTheMenusToClose() const override { return state == TutState::WaitForStoreClose; }
    void Update() override;

    static void RegisterTemplate() { FTETutorialBase::RegisterTemplate(kTemplateName, Build); }
    static engine::GameObject* Build(engine::Transform* parent);

private:
    // True while the Drill is still locked (the steps wait).
    bool WaitingForTheDrill();
    void Step();
    void BlockerAfter(float seconds);
    void CompleteTutorial();
};
