#pragma once
// The buy tutorial, after the swing tutorial: the player collects a little Dirt with a bar
// counting it, then the pointer shows the store button, the store opens on its gear tab, the
// pointer shows the boots, a tap buys them and the next tap closes the store; the pickaxe power
// tutorial follows. Store, equipment, chests and biomes stay locked until then; the inventory and
// the settings stay usable. Taps on its overlay perform what the pointer shows, or dig.
#include <cstdint>

#include "engine/Object.h"
#include "mining/BlockIndex.h"
#include "tutorials/FTETutorialBase.h"

namespace engine {
class Animation;
class Button;
class CanvasGroup;
class Image;
class LocalizationParamsManager;
class RectTransform;
class Text;
class Transform;
} // namespace engine

class FTETutorial_2 : public FTETutorialBase {
public:
    static constexpr const char* kTemplateName = "FTETutorial_2";
    static constexpr const char* kBlockPopClip = "FTE2_1BlockPop";
    static constexpr const char* kTapLoopClip = "FTE2_2ActionFingerTapLoop";
    static constexpr int32_t kDirtOnStack = 5;
    static constexpr int32_t kLeftToCollect = 3;
    static constexpr float kHesitationSeconds = 10.0f;

#define TW_FTE2_STATE_MEMBERS(X) \
    X(Wait, 0) X(Init, 1) X(WaitForBreak, 2) X(FingerToMenu, 3) X(OpenMenu, 4) X(BuyBoots, 5) X(ExitMenu, 6)
    TW_NESTED_ENUM(TutState, int32_t, TW_FTE2_STATE_MEMBERS)

    // ---- given with the template ----
    engine::Handle<engine::RectTransform> ParentRect, ActionFingerLoc;
    engine::Handle<engine::CanvasGroup> ActionFinger, TapFingerCorner, BlockProgressArea;
    engine::Handle<engine::Animation> MainAnimator;
    engine::Handle<engine::LocalizationParamsManager> collectParam;
    engine::Handle<engine::Image> BlockProgressFillImg;
    engine::Handle<engine::Text> BlockProgressCount;

    TutState state = TutState::Init;
    engine::Handle<engine::Button> bootsBuy;
    int32_t currentDirt = -1;  // the count last shown
    int dirtFillTween = -1, actionFingerTween = -1, fingerCornerTween = -1;
    int32_t dirtTarget = 10;

    static bool CreateTutorial(bool force);

    void ScreenClick() override;
    void BlockBreakEvent(BlockIndex block) override;

    void Update() override;

    static void RegisterTemplate();
    static engine::GameObject* Build(engine::Transform* parent);

private:
    void Begin();
    void RefreshProgress();
    void PointAtBoots();
    void CompleteTutorial();
};
