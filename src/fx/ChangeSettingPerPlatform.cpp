/*
 * Sets the camera's field of view directly or through a tween, when the deciding flag is on and a
 * camera is set.
 */
#include "fx/ChangeSettingPerPlatform.h"

#include "engine/Camera.h"
#include "engine/Tween.h"

void ChangeSettingPerPlatform::ApplyChange() {
    engine::Camera* camera = CameraInstance.get();
    if (!activeGooglePlay || !camera) return;
    if (!ShouldAnimate) {
        camera->fieldOfView = FieldOfView;
        return;
    }
    engine::Handle<engine::Camera> target(camera);
    // Starts from the current view, so applying the change again at the target moves nothing.
    engine::Tween::Value(gameObject(), camera->fieldOfView, FieldOfView, kAnimateSeconds)
        .setEase(engine::Ease::Linear)
        .setOnUpdate([target](float fov) {
        if (engine::Camera* c = target.get()) c->fieldOfView = fov;
    });
}
