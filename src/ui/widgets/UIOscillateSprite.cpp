/*
 * Start launches an endless ping-pong tween on the x position, and OnDestroy cancels it by its id.
 */
#include "ui/widgets/UIOscillateSprite.h"

#include "engine/ui/RectTransform.h"

using namespace engine;

void UIOscillateSprite::Start() {
    RectTransform* rt = RectToMove.get();
    if (!rt) return;
    Handle<RectTransform> h(rt);
    // The starting place is one end of the swing, not its middle: from 100 with distance 10 it
    // runs between 100 and 110.
    const float x = rt->anchoredPosition.x;
    tweenID = Tween::Value(rt->gameObject(), x, x + distance, kSwingSeconds)
                  .setEase(tweenEasing)
                  .setLoopPingPong()
                  .setOnUpdate([h](float v) {
                      if (h) h->anchoredPosition.x = v;
                  })
                  .id();
}

void UIOscillateSprite::OnDestroy() {
    if (tweenID) Tween::Cancel(*tweenID);
}
