/*
 * Converts between world points and screen pixels, and tracks the enabled cameras. A Camera copies
 * its pose and lens into a CameraView, and the view does the maths, handing world-to-screen work
 * to a ViewProjection. Both directions rest on the half height of the visible area at a given
 * distance, with the half width following from the aspect ratio.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"

namespace engine {
namespace {

// Enabled cameras in the order they were enabled; kept by enable and disable, so finding the main
// camera never walks the scene.
std::vector<Camera*>& Cameras() {
    // Holds plain pointers that own nothing: a camera has to pass through OnDisable before it is
    // destroyed, or its entry would dangle.
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

// ---- view ------------------------------------------------------------------------------------

CameraView CameraView::MainOrDefault() {
    if (Camera* cam = Camera::main()) return cam->View();
    return CameraView{};
}

// The floor of 1 pixel keeps the divisions by width and height valid while the screen has no size.
float CameraView::Width() const { return pixelWidth > 0 ? pixelWidth : static_cast<float>(std::max(1, Screen::width)); }
float CameraView::Height() const { return pixelHeight > 0 ? pixelHeight : static_cast<float>(std::max(1, Screen::height)); }

// Perspective grows with distance: 60 degrees at distance 10 gives tan(30°) × 10, about 5.77.
// Orthographic ignores the distance.
float CameraView::HalfHeightAt(float distance) const {
    return orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad / 2) * distance;
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const { return ViewProjection(*this).WorldToScreenPoint(world); }

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
    float halfH = HalfHeightAt(screen.z);
    float halfW = halfH * Width() / Height();
    // Pixels become -1..1 across the view, then world units: x = 600 on a width of 800 gives 0.5,
    // half of halfW to the right of the centre.
    Vector3 local{(screen.x / Width() * 2 - 1) * halfW, (screen.y / Height() * 2 - 1) * halfH, screen.z};
    return position + rotation.Rotate(local);
}

Ray CameraView::ScreenPointToRay(Vector2 screen) const {
    Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Orthographic rays are all parallel to the view axis; perspective rays fan out from the
    // camera's position.
    if (orthographic) return {nearPoint, forward()};
    return {nearPoint, (nearPoint - position).Normalized()};
}

float CameraView::WorldUnitsPerPixel(float distance) const { return 2 * HalfHeightAt(distance) / Height(); }

ViewProjection::ViewProjection(const CameraView& view)
    : position_(view.position),
      back_(view.rotation.Inverse()),
      orthographic_(view.orthographic),
      orthographicSize_(view.orthographicSize),
      tanHalf_(view.orthographic ? 0 : std::tan(view.fieldOfView * Mathf::Deg2Rad / 2)),
      near_(view.nearClipPlane),
      width_(view.Width()),
      height_(view.Height()) {}


// ---- camera component ------------------------------------------------------------------------

Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

// The pixel size stays 0, so the view measures itself against the screen.
CameraView Camera::View() const {
    CameraView v;
    v.position = transform()->position();
    v.rotation = transform()->rotation();
    v.orthographic = orthographic;
    v.orthographicSize = orthographicSize;
    v.fieldOfView = fieldOfView;
    v.nearClipPlane = nearClipPlane;
    v.farClipPlane = farClipPlane;
    return v;
}

void Camera::OnEnable() { Cameras().push_back(this); }

// A camera enabled again joins at the back, which can change which of several tagged cameras
// main() finds.
void Camera::OnDisable() {
    auto& cams = Cameras();
    cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

} // namespace engine
