/*
 * Polls the mouse button each update and turns the start of a press into one hit test. The base
 * class keeps the press latch and the time of the last tested press, while subclasses supply the
 * hit test and may swap the camera. TakeCamera has to run before the first press for a chosen
 * camera to count; until then the default view is used.
 */
#include "ui/OnMouseDownRaycastHelper.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "fx/CameraController.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"

using namespace engine;

namespace {
// A camera's view; a scene without one is seen through the default view.
CameraView ViewOf(const Camera* camera) { return camera ? camera->View() : CameraView::MainOrDefault(); }
} // namespace

void MouseDownRaycastBase::TakeCamera(Camera* cameraOverride) {
    mainCameraReference = cameraOverride ? cameraOverride : CameraController::GetCameraOfType(CameraController::CameraType::Main);
}

CameraView MouseDownRaycastBase::PressView() const { return ViewOf(mainCameraReference.get()); }

void MouseDownRaycastBase::Update() {
    if (!Input::GetMouseButton(0)) {
        registerHitInProgress = false;
        return;
    }
    if (registerHitInProgress) return;
    registerHitInProgress = true;
    // With a press tested at 5.00 s, one at 5.08 s is dropped and one at 5.12 s is tested.
    if (Time::time - lastTouchTime <= kMinSecondsBetweenHits) return;
    if (auto point = HitOwnObject(PressView(), Input::mousePosition())) CallbackHit.Invoke(*point);
    // A press that missed the object is recorded too, but a dropped one is not, so it doesn't
    // lengthen the wait.
    lastTouchTime = Time::time;
}

CameraView OnMouseDownRaycastHelper::PressView() const {
    // Looked up at each press, as the power can start or end after the camera was taken; without a
    // mob camera the usual view serves.
    if (PickaxeController::ActivePickaxe == Pickaxe::Retro &&
        PickaxePowerController::CurrentPowerState() == PickaxePowerController::PowerState::Active)
        if (Camera* mob = CameraController::GetCameraOfType(CameraController::CameraType::Mob)) return mob->View();
    return MouseDownRaycastBase::PressView();
}

std::optional<Vector3> OnMouseDownRaycastHelper::HitOwnObject(const CameraView& view, Vector3 mouse) const {
    const Vector3 world = view.ScreenToWorldPoint(mouse);
    // A ray of zero length tests just this point.
    const RaycastHit2D hit = Physics2D::Raycast({world.x, world.y}, {0, 0});
    if (!hit || hit.collider->gameObject() != gameObject()) return std::nullopt;
    return Vector3{hit.point.x, hit.point.y, 0};
}

std::optional<Vector3> OnMouseDownRaycastHelper3D::HitOwnObject(const CameraView& view, Vector3 mouse) const {
    RaycastHit hit;
    // Another object's collider in front takes the hit, and this object then reports nothing.
    if (!Physics::Raycast(view.ScreenPointToRay({mouse.x, mouse.y}), hit) || !hit.collider ||
        hit.collider->gameObject() != gameObject())
        return std::nullopt;
    return hit.point;
}
