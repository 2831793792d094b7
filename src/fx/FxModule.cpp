// The registration unit of the visual effects: their class-level state.
#include "core/GameModule.h"
#include "engine/Components.h"
#include "engine/Object.h"
#include "engine/Camera.h"
#include "engine/CameraShaker.h"
#include "engine/ScreenOverlay.h"
#include "fx/CameraController.h"
#include "fx/CameraEffect.h"
#include "fx/CameraImageEffects.h"
#include "fx/EffectArt.h"
#include "fx/FadeGUI.h"
#include "fx/FxSave.h"
#include "fx/Pixelation.h"
#include "fx/cameraAnimation.h"
#include "fx/MasterLightScript.h"
#include "fx/ParticleQualityGates.h"

namespace {

// One of the camera's image filters, off until its flag wants it.
engine::Handle<engine::ScreenOverlay> Filter(engine::GameObject* camera, const char* name, const char* look, engine::Color tint) {
    auto* filter = engine::GameObject::Create(name, camera->transform())->AddComponent<engine::ScreenOverlay>();
    filter->look = look;
    filter->tint = tint;
    filter->SetFloat(filter->strengthProperty, 1);
    filter->set_enabled(false);
    return filter;
}

// The main camera where the default view stands, with its wobble, registered for the Main role,
// and the boss mobs' camera for the Mob role: off until a boss's mob comes, riding on the main
// camera, so a tap through it finds what the player sees, and drawing the boss mobs' layer alone,
// over the main camera's picture.
void BuildCameras() {
    engine::GameObject* go = engine::GameObject::Create("MainCamera");
    go->tag = "MainCamera";
    go->transform()->localPosition = engine::CameraView{}.position;
    auto* camera = go->AddComponent<engine::Camera>();
    camera->cullingMask = ~CameraController::kMobLayerMask;
    go->AddComponent<cameraAnimation>();
    // The shared shaker every power's, boss's and ability's shake asks for.
    go->AddComponent<engine::CameraShaker>();
    // The camera's looks: the grey scale's strength, off until a power wants it (the camera effect
    // draws it).
    auto* gray = engine::GameObject::Create("GrayScaleEffect", go->transform())->AddComponent<engine::ScreenOverlay>();
    gray->look = "GrayScale";
    gray->tint = engine::Color::Clear();
    gray->set_enabled(false);
    auto* looks = go->AddComponent<CameraEffect>();
    looks->GrayScaleScript = gray;
    looks->GlitchScript = Filter(go, "GlitchEffect", "Glitch", {1, 0.1f, 0.8f, 0.18f});
    looks->PaperCameraScript = Filter(go, "PaperEffect", "PaperDrawing", {0.95f, 0.9f, 0.75f, 0.3f});
    looks->CheckCameraEffect();
    go->AddComponent<Pixelation>()->isMainCamera = true;
    // Switched on by the Alien pickaxe's effect and by the scene, off until then.
    go->AddComponent<RainEffect>()->set_enabled(false);
    go->AddComponent<UnderwaterCameraEffect>()->set_enabled(false);
    auto* mobCamera = engine::GameObject::Create("MobCamera", go->transform())->AddComponent<engine::Camera>();
    mobCamera->cullingMask = CameraController::kMobLayerMask;
    mobCamera->depth = camera->depth + 1;
    mobCamera->set_enabled(false);
    CameraController::Create(engine::GameObject::Create("CameraController"),
                             {{.CameraTypeAssigned = CameraController::CameraType::Main, .CameraInstance = camera},
                              {.CameraTypeAssigned = CameraController::CameraType::Mob, .CameraInstance = mobCamera}});
}

// The cameras, the scene's light (one that casts shadows and one that does not, chosen by the
// setting) and the fade curtain over every screen.
void BuildMainScene() {
    BuildCameras();
    engine::GameObject* root = engine::GameObject::Create("MasterLight");
    auto* shadow = engine::GameObject::Create("ShadowLight", root->transform())->AddComponent<engine::Light>();
    shadow->shadows = true;
    shadow->intensity = 1.0f;
    auto* plain = engine::GameObject::Create("Light", root->transform())->AddComponent<engine::Light>();
    // Without shadows the scene is lit a little less strongly.
    plain->intensity = 0.9f;
    auto* master = root->AddComponent<MasterLightScript>();
    master->ShadowLightObject = shadow;
    master->NonShadowLightObject = plain;
    // The scene's own choice, a new player's: the light without shadows. A saved setting replaces
    // it when the lights start.
    master->SetShadows(false);
    FadeGUI::CreateOverlay();
    ParticleSystemManager::Create();
    RetroImageEffectReference::Create();
}

void ResetState() {
    FadeGUI::Instance.Reset();
    CameraEffect::Instance.Reset();
    CameraEffect::ShouldEnableGlitch = false;
    CameraEffect::ShouldEnablePaperEffect = false;
    CameraEffect::RefreshCameraEffects.Clear();
    RetroImageEffectReference::Instance.Reset();
    CameraController::Instance.Reset();
    MasterLightScript::hasLoadSceneShadows = false;
    MasterLightScript::loadSceneShadows = true;
    ParticleSystemManager::_instance.Reset();
}

} // namespace

extern const GameModule kFxModule{
    .name = "fx",
    .registerResources =
        [] {
            ParticleSystemManager::RegisterTemplates();
            EffectArt::Register();
        },
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .restoreSave = FxSave::Restore,
};
