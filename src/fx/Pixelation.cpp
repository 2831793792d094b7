/*
 * Lowers the main camera's resolution while the Retro pickaxe's power is active, by drawing into a
 * small render texture that a full-screen image stretches back up. Power and biome events lead to
 * CheckPowerState, which starts the animation in or out or puts the camera back on the screen.
 * Each animation step replaces the texture through ResetTargetTexture and then Target. The image
 * belongs to RetroImageEffectReference and is looked up at each use, so without one the image
 * steps are skipped.
 */
#include "fx/Pixelation.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Texture.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/Render.h"
#include "mining/BiomeController.h"
#include "mining/BlockFieldView.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataSettings.h"

using PPC = PickaxePowerController;

// The picture covers the world the camera drew into it and lies under what stays sharp.
static_assert(engine::Canvas::kLayerBase + RetroImageEffectReference::kSortingOrder >= engine::Graphics::kCameraLayersEnd &&
              engine::Canvas::kLayerBase + RetroImageEffectReference::kSortingOrder < BlockFieldView::kLabelLayerOrder);

void RetroImageEffectReference::Start() {
    if (!RetroImageEffect) RetroImageEffect = GetComponent<engine::RawImage>();
}

engine::RawImage* Pixelation::RetroImage() {
    RetroImageEffectReference* ref = RetroImageEffectReference::Instance.get();
    return ref ? ref->RetroImageEffect.get() : nullptr;
}

void Pixelation::Start() {
    cameraObject = GetComponent<engine::Camera>();
    ResetTargetTexture();
    BiomeController::BiomeChange.Add({this, &Pixelation::CheckCameraEffect});
    PPC::PickaxePowerEvent.Add({this, &Pixelation::CheckPowerState});
    // The power may already be running when this starts, and the event alone would not tell of it.
    CheckPowerState(PPC::CurrentPowerState());
}

void Pixelation::OnDestroy() {
    BiomeController::BiomeChange.Remove({this, &Pixelation::CheckCameraEffect});
    PPC::PickaxePowerEvent.Remove({this, &Pixelation::CheckPowerState});
}

void Pixelation::ResetTargetTexture() {
    // The full-size texture is made once, at the screen size of that moment, and kept for
    // CheckCameraEffect.
    if (!renderTexture) {
        renderTexture = std::make_shared<engine::RenderTexture>(engine::Screen::width, engine::Screen::height);
        renderTexture->filterMode = engine::FilterMode::Point;
    }
    if (engine::Camera* camera = cameraObject.get()) {
        if (camera->targetTexture) camera->targetTexture->Release();
        // With no target texture the camera draws straight to the screen.
        camera->targetTexture = nullptr;
    }
}

void Pixelation::CheckPowerState(PPC::PowerState state) {
    const bool retro = PickaxeController::ActivePickaxe == Pickaxe::Retro;
    if (retro && state == PPC::PowerState::Active) AnimatePixelation(true);
    else if (retro && state == PPC::PowerState::End) AnimatePixelation(false);
    else ResetTargetTexture();
}

void Pixelation::CheckCameraEffect() {
    if (engine::RawImage* image = RetroImage(); image && isMainCamera) {
        image->texture = renderTexture;
        CheckPowerState(PPC::CurrentPowerState());
    }
}

// Image and camera have to share one texture, or the image would show a picture the camera no
// longer draws. Point filtering keeps the enlarged pixels hard-edged.
void Pixelation::Target(int width, int height) {
    auto target = std::make_shared<engine::RenderTexture>(width, height);
    target->filterMode = engine::FilterMode::Point;
    if (engine::RawImage* image = RetroImage()) image->texture = target;
    if (engine::Camera* camera = cameraObject.get()) camera->targetTexture = target;
}

void Pixelation::AnimatePixelation(bool in) {
    // These values divide the screen size: 1 is full resolution, and 4 turns 1920 x 1080 into 480
    // x 270. Going in runs from 1 over the peak to pixelInt, going out from pixelInt over the peak
    // to 1.
    const float from = in ? 1.0f : static_cast<float>(pixelInt);
    const float peak = static_cast<float>(maxPixelAnimate);
    const float end = in ? static_cast<float>(pixelInt) : 1.0f;
    // The lowest quality jumps to the end state without tweens, creating one texture instead of
    // one per step.
    if (GameData::gfxQualitySetting == 0) {
        ResetTargetTexture();
        const int e = static_cast<int>(end);
        Target(engine::Screen::width / e, engine::Screen::height / e);
        if (engine::RawImage* image = RetroImage()) image->set_enabled(in);
        if (!in) ResetTargetTexture();
        return;
    }
    // The tween callbacks can run after this component is gone, so they hold a handle and check it
    // instead of using this.
    engine::Handle<Pixelation> self = this;
    auto step = [self](float v) {
        Pixelation* p = self.get();
        // The value is a divisor, so zero and negative values are skipped and the last texture
        // stays.
        if (!p || v <= 0) return;
        // Releases the previous step's texture before Target puts a new one in its place.
        p->ResetTargetTexture();
        p->Target(static_cast<int>(static_cast<float>(engine::Screen::width) / v),
                  static_cast<int>(static_cast<float>(engine::Screen::height) / v));
    };
    if (in)
        if (engine::RawImage* image = RetroImage()) {
            // The tween's first step, taken now: the image shows the camera's picture from the
            // frame it is switched on, never an empty one.
            step(from);
            image->set_enabled(true);
        }
    engine::Tween::Value(gameObject(), from, peak, kBounceSeconds)
        .setEase(engine::Ease::InOutBounce)
        .setOnUpdate(step)
        .setOnComplete([self, peak, end, in, step] {
            Pixelation* p = self.get();
            if (!p) return;
            // The second leg starts only once the first has reached the peak, so the two never
            // write the target at the same time.
            engine::Tween::Value(p->gameObject(), peak, end, kBounceSeconds)
                .setEase(engine::Ease::InBounce)
                .setOnUpdate(step)
                .setOnComplete([self, in] {
                    Pixelation* q = self.get();
                    // After going in, the image and the small texture stay until the power ends.
                    // After going out, the image is hidden and the camera returns to the screen.
                    if (!q || in) return;
                    if (engine::RawImage* image = RetroImage()) image->set_enabled(false);
                    q->ResetTargetTexture();
                });
        });
}

RetroImageEffectReference* RetroImageEffectReference::Create() {
    engine::GameObject* root = engine::CreateUIObject("RetroImageEffect", nullptr);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    engine::RectOf(root)->StretchToParent();
    auto* image = root->AddComponent<engine::RawImage>();
    // The image covers the whole screen and would otherwise catch taps meant for what lies
    // beneath.
    image->raycastTarget = false;
    // Stays hidden until AnimatePixelation has given it a texture to show.
    image->set_enabled(false);
    auto* ref = root->AddComponent<RetroImageEffectReference>();
    ref->RetroImageEffect = image;
    return ref;
}
