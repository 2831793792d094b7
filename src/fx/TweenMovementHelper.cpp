/*
 * Each move cancels the tween in progress, starts a new one and passes it to Track, which keeps
 * its id in tweenID and reports its end.
 */
#include "fx/TweenMovementHelper.h"

#include "engine/ui/RectTransform.h"

using namespace engine;

void TweenMovementHelper::CancelRunning() {
    if (tweenID >= 0 && Tween::IsTweening(tweenID)) Tween::Cancel(tweenID);
    tweenID = -1;
}

// The move just started becomes the running one; its end is reported unless another replaced it.
void TweenMovementHelper::Track(TweenDescr& move) {
    // The callback keeps a handle instead of this, so a tween that ends after the component is
    // gone finds null and does nothing.
    Handle<TweenMovementHelper> self(this);
    tweenID = move.setEase(TweenEasing)
                  .setOnComplete([self] {
                      if (TweenMovementHelper* h = self.get()) {
                          // Cleared before the report, so a listener that starts another move from
                          // the callback keeps the new id.
                          h->tweenID = -1;
                          h->OnTweenComplete();
                      }
                  })
                  .id();
}

void TweenMovementHelper::MoveToPosition(float x, float y, float z, float seconds) {
    CancelRunning();
    Track(Tween::Move(gameObject(), {x, y, z}, seconds));
}

void TweenMovementHelper::MoveToPosition(Transform* target, float seconds) {
    if (!target) return;
    const Vector3 p = target->position();
    MoveToPosition(p.x, p.y, p.z, seconds);
}

void TweenMovementHelper::MoveRectTransformToXPos(float x) {
    RectTransform* rect = RectOf(gameObject());
    if (!rect) return;
    CancelRunning();
    Track(Tween::Move(gameObject(), {x, rect->anchoredPosition.y, 0}, TweenDuration));
}
