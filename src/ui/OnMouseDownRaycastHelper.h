#pragma once
// A tap on a world object turned into the scene event CallbackHit with the world point hit: at
// most one per press however long it is held, and none within 0.1 s of game time of the last
// handled press (a press swallowed that way stays swallowed until it is released). The 2D helper
// tests the tap's point against the 2D colliders; the 3D one casts a ray from its camera. Each
// takes its camera once, when it starts.
#include <optional>

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneEvent.h"

using Vector3Event = engine::SceneEvent<engine::Vector3>;

class MouseDownRaycastBase : public engine::Component {
public:
    Vector3Event CallbackHit;
    static constexpr float kMinSecondsBetweenHits = 0.1f;

    void Update() override;

protected:
    // The camera of this press.
    virtual engine::CameraView PressView() const;
    // The point hit on this component's own object, if the tap hit it.
    virtual std::optional<engine::Vector3> HitOwnObject(const engine::CameraView& view, engine::Vector3 mouse) const = 0;
    void TakeCamera(engine::Camera* cameraOverride);

    engine::Handle<engine::Camera> mainCameraReference;

private:
    bool registerHitInProgress = false;
    float lastTouchTime = 0;
};

class OnMouseDownRaycastHelper : public MouseDownRaycastBase {
public:
    engine::Handle<engine::Camera> cameraOverride;
    void Start() override { TakeCamera(cameraOverride.get()); }

protected:
    // The mob camera while the Retro pickaxe's power runs: its taps land on what that camera sees.
    engine::CameraView PressView() const override;
    std::optional<engine::Vector3> HitOwnObject(const engine::CameraView& view, engine::Vector3 mouse) const override;
};

class OnMouseDownRaycastHelper3D : public MouseDownRaycastBase {
public:
    engine::Handle<engine::Camera> overrideCamera;
    void Start() override { TakeCamera(overrideCamera.get()); }

protected:
    std::optional<engine::Vector3> HitOwnObject(const engine::CameraView& view, engine::Vector3 mouse) const override;
};
