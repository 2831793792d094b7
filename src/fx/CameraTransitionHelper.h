#pragma once
// Switches between the main camera and a scene's own camera, at once or behind a full-screen
// wipe: the curtain closes over the first view, the cameras change while it covers the screen,
// and it opens on the second. Its operations are bound to the scene's animation and interface
// events.
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
}

class CameraTransitionHelper : public engine::Component {
public:
    // The wipe's halves: closing over the old view, then opening on the new one.
    static constexpr float kWipeSeconds = 0.25f;

    engine::Handle<engine::Camera> SceneCameraToTransitionTo;
    // Unset: the registered Main camera.
    engine::Handle<engine::Camera> MainCamera;

    void GetMainCamera();
    void TransitionToNewCamera();
    void TransitionToMainCamera();
    void TransitionToMainCameraWithWipe();
    void TransitionToMainCameraWithDelay(float secondsToWait);
    void TransitionToMainCameraWithDelayAndWipe(float secondsToWait);

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void FillMainCamera();
    engine::Routine Wipe(engine::Handle<engine::Camera> from, engine::Handle<engine::Camera> to);
    engine::Routine AfterDelay(float seconds, bool wipe);
};
