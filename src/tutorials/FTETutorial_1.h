#pragma once
// The swing tutorial, a new player's first minutes: the screen dims, the player taps the block,
// two blocks break, the finger shows the inventory, the inventory opens, then the player is asked
// to swing the device; the buy tutorial follows. It begins once no popup shows or waits (a message
// at the start of play is read and answered first). The same class is the bootstrap of all tutorials:
// the start of play always creates it, and once the save has loaded it either runs or starts the
// first unfinished tutorial and removes itself. Only completion is saved, so a player who leaves
// halfway starts again from the first step.
#include <cstdint>

#include "engine/Object.h"
#include "mining/BlockIndex.h"
#include "tutorials/FTETutorialBase.h"

namespace engine {
class Animation;
class CanvasGroup;
class Transform;
} // namespace engine

class FTETutorial_1 : public FTETutorialBase {
public:
    static constexpr const char* kTemplateName = "FTETutorial_1";
    static constexpr int32_t kDirtOnStack = 6;
    static constexpr float kSwingWaitSeconds = 10.0f;
    static constexpr const char* kClosingToast = "Alright!\nBack to digging!";
    // The finger's clips.
    static constexpr const char* kTapBlockClip = "FTUE_1_fingerTapBlock";
    static constexpr const char* kMoveDownClip = "FTUE_2_fingerMoveDown";
    static constexpr const char* kToInvClip = "FTUE_4_fingerToInv";
    static constexpr const char* kToInvLandscapeClip = "FTUE_4_fingerToInvLandscape";
    static constexpr const char* kToBlocksClip = "FTUE_6_fingerToBlocks";

    // ---- given with the template ----
    engine::Handle<engine::GameObject> BackgroundFade;
    engine::Handle<engine::CanvasGroup> BackgroundFadeGroup, TapFingerGroup, TitleText, BottomText, KeepClickingText,
        NiceCheckInvText, DismissHelper, DeviceSwingImg, DeviceSwingText, NiceSwing;
    engine::Handle<engine::Animation> TapFingerAni;
    engine::Handle<engine::GameObject> screenBlocker;

    bool loopCheck = true;  // the bootstrap is still waiting for the save
    bool didSwing = false;
    // -1 between steps; 0 first tap, 1 keep tapping, 2 check the inventory, 3 inventory seen,
    // 4 swing, 10 finish, 13 closing, 11 hand over, 12 bootstrap only.
    int32_t tutState = 0;
    int32_t blocksBroken = 0;
    int currentTween = -1;
    double truePickHolder = -1;

    // False without a tutorial layer; never replaces a tutorial shown.
    static bool CreateTutorial();

    void ScreenClick() override;
    bool TakesTaps() const override { return screenBlocker && screenBlocker->activeSelf(); }
    void BlockBreakEvent(BlockIndex block) override;
    void StateChangeAfter(int32_t state, float seconds, std::optional<int32_t> stateCheck = std::nullopt);

    void Update() override;

    static void RegisterTemplate();
    static engine::GameObject* Build(engine::Transform* parent);

private:
    void Begin();
    void CompleteTutorial();
};
