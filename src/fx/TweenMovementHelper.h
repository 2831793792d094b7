#pragma once
// Moves its object with one tween at a time: a new move cancels the running one, and the
// completion callback is raised only by a move that reaches its end. Templates bind the rectangle
// moves to buttons and animation events; the boss fights move their creatures with it.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneEvent.h"
#include "engine/Tween.h"

class TweenMovementHelper : public engine::Component {
public:
    float TweenDuration = 0.5f;
    engine::Ease TweenEasing = engine::Ease::Linear;
    int tweenID = -1;  // -1: no tween
    engine::SceneEvent<> TweenCompleteCallback;

    // To the world position over that many seconds.
    void MoveToPosition(float x, float y, float z, float seconds);
    // To where the target stands now (it is not followed afterwards).
    void MoveToPosition(engine::Transform* target, float seconds);
    // A canvas rectangle's x over TweenDuration; nothing for an object that is not one.
    void MoveRectTransformToXPos(float x);
    // Moves the x as well: templates bind it as the x move's twin.
    void MoveRectTransformToYPos(float y) { MoveRectTransformToXPos(y); }
    void OnTweenComplete() { TweenCompleteCallback.Invoke(); }

    void OnDestroy() override { CancelRunning(); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    void CancelRunning();
    void Track(engine::TweenDescr& move);
};
