#pragma once
// The quest chest tutorial, after the furnace pointer: it waits for the third biome (or a
// prestige), switches chest discovery on with a short first goal, shows the discovery panel and
// waits for the tutorial chest; then the pointer shows the chest button, the chest's info popup
// and its start button, and the chest's unlock timer starts. The runic gift follows. While the
// pickaxe power burns it steps aside: invisible and taking no taps.
#include <cstdint>

#include "chests/ChestSize.h"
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
class UIChestInfoPopup;

class FTETutorial_4 : public FTETutorialBase {
public:
    static constexpr const char* kTemplateName = "FTETutorial_4";

#define TW_FTE4_STATE_MEMBERS(X)                                                                      \
    X(Wait, 0) X(Init, 1) X(WaitForTundra, 2) X(EnableChestDiscov, 3) X(CheckForWallCountTab, 4)      \
    X(BeginBreaksWait, 5) X(WaitForWallBreaks, 6) X(OpenMenu, 7) X(OpenChestInfo, 8) X(UnlockChest, 9)
    TW_NESTED_ENUM(TutState, int32_t, TW_FTE4_STATE_MEMBERS)

    // ---- given with the template ----
    engine::Handle<engine::GameObject> screenBlocker;
    engine::Handle<engine::RectTransform> ParentRect, ActionFingerLoc;
    engine::Handle<engine::CanvasGroup> rootCG, TapFingerCorner, ActionFinger;
    engine::Handle<engine::Animation> MainAnimator;

    TutState state = TutState::Init;
    bool alphaChecksOn = true;
    bool fireCheckOverride = false;  // standing aside for the pickaxe power
    int32_t wallTarget = 30;
    int32_t chestIndex = 0;
    engine::Handle<UIChestInfoPopup> infoPopup;
    engine::Handle<engine::Button> startUnlockButton;
    int actionFingerTween = -1, fingerCornerTween = -1;

    static bool CreateTutorial(bool force) { return Show(kTemplateName, force); }
    // The tutorial chest holds a slot.
    static bool TutorialChestInSlot();

    void OnChestDiscovered(ChestSize);
    void ScreenClick() override;
    bool TakesTaps() const override { return screenBlocker && screenBlocker->activeSelf(); }
    void KillTutorial() override;

    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate() { FTETutorialBase::RegisterTemplate(kTemplateName, Build); }
    static engine::GameObject* Build(engine::Transform* parent);

private:
    // False when the frame's steps end early, without the end-of-frame checks.
    bool Step();
    void EndOfFrameChecks();
    void WatchDiscoveries(bool watch);
    void PointerAt(engine::RectTransform* target, float fx, float fy);
    void Blocker(bool on);
    void CompleteTutorial();
};
