#pragma once
// The tutorials' pointing finger: a finger picture that is moved onto a control and plays its
// clips (tap, slide in from below, fade in) one after the other from a queue, and an optional
// full-screen click catcher that runs one action on a tap, so that a tap anywhere counts as a tap
// on what the finger shows. It lives in a tutorial's layout or, made on demand, on the screen
// manager's over-layer (UIScreenManager::AddFTEFingerToOverlayer).
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/Delegate.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animation;
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
} // namespace engine

#define TW_FINGER_ANIMATION_MEMBERS(X) X(Tap, 0) X(SlideInFromBelow, 1) X(FadeIn, 2)
TW_ENUM(FingerAnimation, int32_t, TW_FINGER_ANIMATION_MEMBERS)

class UIFTEFinger : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "UI/Tutorials/FTEFinger";
    static constexpr float kQuickFadeSeconds = 0.25f;

    std::map<FingerAnimation, std::string> AniStrings{{FingerAnimation::Tap, "FingerTap"},
                                                      {FingerAnimation::SlideInFromBelow, "FingerSlideInFromBelow"},
                                                      {FingerAnimation::FadeIn, "FingerFadeIn"}};
    engine::Handle<engine::RectTransform> RootTransform;  // moved onto the target
    engine::Handle<engine::CanvasGroup> rootCG;           // the whole finger's alpha and input
    engine::Handle<engine::GameObject> ClickBlockerRoot;  // off unless asked for
    engine::Handle<engine::Image> FingerImg, BlinkImg, OverlayImg;
    engine::Handle<engine::Animation> legacyAnimation;
    bool UseBlink = true;
    bool AwakeWithAlpha = true;  // visible after a reset
    std::deque<FingerAnimation> AnimationQueue;
    engine::Action ClickBlockerCallback;

    // Empties the queue, stops the clips and puts the finger at rest, visible or hidden by
    // AwakeWithAlpha.
    void Reset();
    void SetFingerPosition(engine::Vector2 anchored);
    // An unmapped value plays nothing.
    void PlayFingerAnimation(FingerAnimation animation);
    void QueueFingerAnimation(FingerAnimation animation);
    // From the end of each clip: plays the next queued one, if any.
    void AnimationCompleted(FingerAnimation animation);
    // Shows the finger at the point with the clip, and taps after it.
    void ActivateWithAnimation(engine::Vector2 anchored, FingerAnimation animation);
    // The finger picture fades to clear white.
    void QuickFadeFinger();
    // The point moved right and down by half (three quarters of) the finger picture's size.
    engine::Vector2 DropHalfSize(engine::Vector2 point) const;
    engine::Vector2 DropThreeQuarterSize(engine::Vector2 point) const;
    // With the catcher up the finger takes every tap and runs the action kept (an empty action
    // keeps the one before).
    void SetupClickBlocker(engine::Action action);
    void DisableClickBlocker();
    void OnClickBlockerClick();

    // The clips' poses: the finger's offset, scale and the blink's alpha at a time of a clip.
    void Pose(FingerAnimation animation, float time);

    void Awake() override;

    static void RegisterTemplate();
    // The template's object under parent (stretched over it).
    static engine::GameObject* Build(engine::Transform* parent);

protected:
    bool WantsUpdate() const override { return false; }
};
