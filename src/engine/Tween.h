#pragma once
// The tween service: values, alphas, moves, scales, rotations and colours that run over time,
// with the standard Penner eases, a delay, per-step and completion callbacks, ping-pong loops and
// an option to run on real time regardless of the time scale.
//
//   int id = Tween::Alpha(panel, 1.0f, 0.5f).setEase(Ease::OutQuad).setOnComplete([] { ... }).id();
//   Tween::Cancel(id);
//
// The service keeps a fixed number of tweens (3000 unless Init says otherwise); ids are integers
// that stay unique while the service runs, so a stale id cancels nothing. A tween bound to an
// object (every tween on a GameObject, and a value tween given an owner) ends silently, without
// its completion callback, once that object is destroyed. Tweens step once a frame, before
// Update; the start values of alpha, move, scale, rotation and colour tweens are read when the
// tween starts, after its delay.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Object.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// A rectangle with an alpha, for what the immediate-mode GUI draws: tweens move it, resize it and
// fade it, and the drawing code reads it every pass (GUI space: origin top-left). A tween keeps
// the rectangle it drives alive, so a drawer may let go of it at any time.
struct TweenRect {
    Rect rect;
    float alpha = 1.0f;
};

// The eased share of the way at time t (0..1).
float Evaluate(Ease ease, float t);

class TweenDescr {
public:
    TweenDescr() = default;
    explicit TweenDescr(int id) : id_(id) {}
    TweenDescr& setEase(Ease e);
    TweenDescr& setDelay(float seconds);
    TweenDescr& setTime(float seconds);
    // Called every step with the current value (value and alpha tweens: the value; the others:
    // the eased share of the way).
    TweenDescr& setOnUpdate(std::function<void(float)> fn);
    TweenDescr& setOnUpdateVector(std::function<void(Vector3)> fn);
    TweenDescr& setOnUpdateColor(std::function<void(Color)> fn);
    TweenDescr& setOnComplete(std::function<void()> fn);
    // There and back `roundTrips` times (0 or less: for ever); the completion callback runs at
    // the end of the last way back.
    TweenDescr& setLoopPingPong(int roundTrips = -1);
    TweenDescr& setIgnoreTimeScale(bool ignore);
    int id() const { return id_; }

private:
    int id_ = -1;
};

class Tween {
public:
    static constexpr int kDefaultCapacity = 3000;

    // Room for that many tweens at once; drops every running tween.
    static void Init(int maxTweens = kDefaultCapacity);
    static int Capacity();

    static TweenDescr& Value(GameObject* owner, float from, float to, float seconds);
    static TweenDescr& Value(GameObject* owner, Vector3 from, Vector3 to, float seconds);
    // A canvas group's alpha when the object has one, else its graphics' colour alpha.
    static TweenDescr& Alpha(GameObject* go, float to, float seconds);
    // World position; a UI object's anchored position (x, y).
    static TweenDescr& Move(GameObject* go, Vector3 to, float seconds);
    static TweenDescr& MoveLocal(GameObject* go, Vector3 to, float seconds);
    static TweenDescr& Scale(GameObject* go, Vector3 to, float seconds);
    // Local rotation about z, in degrees.
    static TweenDescr& RotateZ(GameObject* go, float toDegrees, float seconds);
    // A turn by `degrees` about an axis of the object's own (local) frame, added to the rotation it
    // has when the tween starts; the per-step callback gets the degrees turned so far.
    static TweenDescr& RotateAround(GameObject* go, Vector3 axis, float degrees, float seconds);
    // The colour of the object's graphics.
    static TweenDescr& ColorTo(GameObject* go, Color to, float seconds);

    // A tweenable rectangle's place (x, y), size and alpha. With an owner the tween is bound to
    // it (it ends with the owner); without one it runs to its end. The per-step callback of Move
    // and Scale gets the eased share, the one of Alpha the alpha.
    static TweenDescr& Move(GameObject* owner, std::shared_ptr<TweenRect> r, Vector2 to, float seconds);
    static TweenDescr& Scale(GameObject* owner, std::shared_ptr<TweenRect> r, Vector2 size, float seconds);
    static TweenDescr& Alpha(GameObject* owner, std::shared_ptr<TweenRect> r, float to, float seconds);

    static void Cancel(int id, bool callOnComplete = false);
    // Every tween bound to the object.
    static void Cancel(GameObject* go, bool callOnComplete = false);
    static bool IsTweening(int id);
    static bool IsTweening(GameObject* go);
    static int RunningCount();

    // One step of every tween (the frame system calls it).
    static void Update();
};

} // namespace engine
