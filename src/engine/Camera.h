#pragma once
// Cameras: where the world is seen from, and the projection between world points and screen
// pixels (bottom-left origin, as Input reports them). A camera looks along its local +z with its
// local +y up. Scenes without a camera are seen through the default view, so world objects and
// taps on them work before a scene sets its camera up.
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class RenderTexture;

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class ViewProjection;

// A camera's pose and projection, as a value: what the projections are computed from.
struct CameraView {
    Vector3 position{0, 0, -10};
    Quaternion rotation;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float pixelWidth = 0, pixelHeight = 0;  // 0: the screen's size

    // The main camera's view, or the default one (from (0, 0, -10) towards +z) over the screen.
    static CameraView MainOrDefault();

    // x, y in pixels; z is the distance in front of the camera along its view axis.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // screen.z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;
    // World units per pixel at that distance in front of the camera.
    float WorldUnitsPerPixel(float distance) const;
    Vector3 forward() const { return rotation.Rotate({0, 0, 1}); }

private:
    friend class ViewProjection;
    float Width() const;
    float Height() const;
    float HalfHeightAt(float distance) const;
};

// A view's projection with what every point shares worked out once (the way back, the tangent,
// the screen's size), for callers that project many points a frame. Gives the view's own numbers.
class ViewProjection {
public:
    explicit ViewProjection(const CameraView& view);
    // Inline: an outline projects every corner.
    Vector3 WorldToScreenPoint(Vector3 world) const {
        Vector3 local = back_.Rotate(world - position_);
        float halfH = HalfHeightAt(local.z);
        if (std::fabs(halfH) < 1e-6f) return {width_ / 2, height_ / 2, local.z};
        float halfW = halfH * width_ / height_;
        return {(local.x / halfW * 0.5f + 0.5f) * width_, (local.y / halfH * 0.5f + 0.5f) * height_, local.z};
    }
    // The distance in front of the camera alone (the z of WorldToScreenPoint).
    float Depth(Vector3 world) const { return back_.Rotate(world - position_).z; }
    float WorldUnitsPerPixel(float distance) const { return 2 * HalfHeightAt(distance) / height_; }
    float nearClipPlane() const { return near_; }

private:
    float HalfHeightAt(float distance) const { return orthographic_ ? orthographicSize_ : tanHalf_ * distance; }

    Vector3 position_;
    Quaternion back_;
    bool orthographic_ = false;
    float orthographicSize_ = 5, tanHalf_ = 0, near_ = 0, width_ = 1, height_ = 1;
};

class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // The object layers whose renderers the camera draws, one bit per layer (-1: all).
    int32_t cullingMask = -1;
    // Cameras draw in ascending depth. One deeper than the main camera draws over the main
    // camera's picture (its image effects and a raw image showing its target included); the others
    // draw into that picture, before the main camera.
    float depth = 0;
    // Where the camera draws: the screen when empty.
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    CameraView View() const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorldPoint(screen); }
    Ray ScreenPointToRay(Vector3 screen) const { return View().ScreenPointToRay({screen.x, screen.y}); }

    void OnEnable() final;
    void OnDisable() final;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace engine
