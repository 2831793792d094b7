#pragma once
// The skill tutorial, after the chest store tutorial: a bar counts the picks up to 100, then the
// pointer shows the equipment button, the menu opens on its skills tab, a skill point is bought
// when one is needed, the top middle skill of the first tree opens and is unlocked; the explore
// biomes tutorial follows. Until the take-over taps dig and the overlay hides behind open menus.
#include <cstdint>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "tutorials/FTETutorialBase.h"

namespace engine {
class Animation;
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine
class UIBarFill;
class UISkillTab;

class FTETutorial_3 : public FTETutorialBase {
public:
    static constexpr const char* kTemplateName = "FTETutorial_3";
    static constexpr int32_t kSkillsTab = 1;

#define TW_FTE3_STATE_MEMBERS(X)                                                                             \
    X(Wait, 0) X(Init, 1) X(CheckPicksTarget, 2) X(WaitForMenuClose, 3) X(OpenMenu, 4) X(BuyPoint, 5)         \
    X(FingerToIdleTree, 6) X(OpenIdleTree, 7) X(FingerToHopperSkill, 8) X(OpenSkillInfo, 9)                 \
    X(SkillPopupActive, 10) X(SkillUnlock, 11)
    TW_NESTED_ENUM(TutState, int32_t, TW_FTE3_STATE_MEMBERS)

    // ---- given with the template ----
    engine::Handle<engine::GameObject> screenBlocker;
    engine::Handle<engine::RectTransform> ParentRect, ActionFingerLoc;
    engine::Handle<engine::CanvasGroup> rootCG, TapFingerCorner, ActionFinger, PicksProgressCG;
    engine::Handle<engine::Animation> MainAnimator;
    engine::Handle<UIBarFill> ProgressBarFill;

    TutState state = TutState::Init;
    bool alphaChecksOn = true;
    double picksTarget = 100.0;
    double picksHolder = 0;  // the picks last drawn on the bar
    int actionFingerTween = -1, fingerCornerTween = -1, progressAreaTween = -1;
    engine::Handle<UISkillTab> skillTab;
    engine::Handle<engine::Button> buyPointButton, hopperSkillButton, skillUnlockButton;

    static bool CreateTutorial(bool force) { return Show(kTemplateName, force); }

    void ScreenClick() override;
    bool TakesTaps() const override { return screenBlocker && screenBlocker->activeSelf(); }
    bool WaitsForTheMenusToClose() const override { return state == TutState::WaitForMenuClose; }

    void Update() override;

    static void RegisterTemplate() { FTETutorialBase::RegisterTemplate(kTemplateName, Build); }
    static engine::GameObject* Build(engine::Transform* parent);

private:
    void TakeOver();
    void PointAtBuyPoint();
    void PointAtSkill();
    void PointerAt(const engine::Button* target, float fx, float fy);
    void CompleteTutorial();
};
