#pragma once
// What every first-time tutorial shares: the tap on its full-screen overlay (ScreenClick, which a
// headless run's player presses too), timed steps that run on the tutorial's own object and end
// with it, fades of its canvas groups that cancel the group's running fade first, the mining tap,
// the HUD's lock bits and the pointer placed on a control. Main thread.
#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/BlockIndex.h"
#include "tutorials/TutorialType.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine
class UIHUDController;

class FTETutorialBase : public engine::Component {
public:
    // The template's full-screen tap area.
    virtual void ScreenClick() {}
    // Destroys the tutorial's object.
    virtual void KillTutorial();
    // Each broken block of the mining field, while the tutorial watches them.
    virtual void BlockBreakEvent(BlockIndex) {}

    void OnDestroy() override;

    // One mining tap, as a tap on the block.
    static void TapHit();
    // Cancels the fade recorded in the tracker when it still runs, fades the group and records the
    // new fade (the tracker is -1 for none).
    static void AlphaTweenCanvas(engine::CanvasGroup* group, float alpha, float seconds, int& tracker, float delay = 0);
    static void AlphaTweenCanvas(engine::CanvasGroup* group, float alpha, float seconds, float delay = 0);
    static void CancelTween(int& tracker);
    static bool Visible(const engine::CanvasGroup* group);
    static UIHUDController* Hud();
    // Where the pointer's anchored position puts it on the target's pivot, moved by a share of
    // the pointer's own size.
    static engine::Vector2 PointAt(const engine::RectTransform& target, const engine::RectTransform& pointer, float fx,
                                   float fy);
    // A point of the screen (pixels, top-left origin) as the rectangle's anchored position.
    static engine::Vector2 ScreenToAnchored(engine::Vector2 screenTopLeft, const engine::RectTransform& rect);
    // Creates the next tutorial of the order after that many seconds (at once for none) through
    // the game root, so that it comes after this tutorial is gone.
    static void HandOver(TutorialType next, float seconds);

protected:
    void WatchBlockBreaks(bool watch);

    // Runs the action after that many seconds of game time, unless a step to check was given and
    // the tutorial has left it by then.
    void ActionAfterDelay(std::function<void()> action, float seconds);
    template <class Step>
    void AfterDelayIn(const Step& field, std::optional<Step> check, float seconds, std::function<void()> action) {
        ActionAfterDelay(
            [&field, check, action = std::move(action)] {
                if (!check || field == *check) action();
            },
            seconds);
    }
    template <class Step>
    void AdvanceAfterDelay(Step& field, Step to, float seconds, std::optional<Step> check) {
        AfterDelayIn<Step>(field, check, seconds, [&field, to] { field = to; });
    }

private:
    engine::Routine Delay(std::function<void()> action, float seconds);
    bool watchingBreaks_ = false;
};
