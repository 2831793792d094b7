#pragma once
// The Retro pickaxe's look: while its power burns the main camera draws at a fraction of the
// screen's resolution into an image that a full-screen raw image of the interface shows, the
// block size bouncing in and out over two seconds (at once at the lowest graphics quality).
#include <memory>

#include "engine/Object.h"
#include "engine/SingleInstance.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}

// The full-screen raw image that shows the retro picture.
class RetroImageEffectReference : public engine::Component {
public:
    // Over the world, which it covers with the camera's picture, and under the field's labels and
    // the main canvas (0) with the HUD, which stay sharp.
    static constexpr int kSortingOrder = -10;

    // The main scene's full-screen image, off until the power wants it.
    static RetroImageEffectReference* Create();

    static inline engine::SingleInstance<RetroImageEffectReference> Instance;

    engine::Handle<engine::RawImage> RetroImageEffect;

    void Awake() override { Instance.ClaimLast(this); }
    void Start() override;
    void OnDestroy() override { Instance.Release(this); }

protected:
    bool WantsUpdate() const override { return false; }
};

class Pixelation : public engine::Component {
public:
    static constexpr float kBounceSeconds = 1;

    bool isMainCamera = false;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    engine::Handle<engine::Camera> cameraObject;
    int pixelInt = 15;
    int maxPixelAnimate = 50;

    void Start() override;
    void OnDestroy() override;

    void CheckPowerState(PickaxePowerStates::PowerState state);
    void CheckCameraEffect();
    void AnimatePixelation(bool isAnimatingIn);
    void ResetTargetTexture();

protected:
    bool WantsUpdate() const override { return false; }

private:
    // A new target of that size for the camera and the retro image.
    void Target(int width, int height);
    static engine::RawImage* RetroImage();
};
