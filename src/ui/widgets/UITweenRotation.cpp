/*
 * Starts the turns as tweens on the target's object, both with the same time and easing.
 */
#include "ui/widgets/UITweenRotation.h"

#include "engine/ui/RectTransform.h"

using namespace engine;

void UITweenRotation::DoRotation() {
    if (RectTransform* rt = target.get()) Tween::RotateZ(rt->gameObject(), targetRotation, rotateTime).setEase(easeType);
}

void UITweenRotation::DoRotationObject() {
    RectTransform* rt = target.get();
    if (!rt) return;
    Handle<Transform> h(rt);
    // Each axis is blended as a plain number, so from 350 to 10 it turns back by 340 degrees, not
    // on by 20.
    Tween::Value(rt->gameObject(), rt->rotation().EulerAngles(), targetRotationVector, rotateTime)
        .setEase(easeType)
        .setOnUpdateVector([h](Vector3 angles) {
            if (h) h->set_rotation(Quaternion::Euler(angles.x, angles.y, angles.z));
        });
}
