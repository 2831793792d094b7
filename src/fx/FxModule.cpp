// The registration unit of the visual effects: their class-level state.
#include "core/GameModule.h"
#include "engine/Components.h"
#include "engine/Object.h"
#include "engine/Camera.h"
#include "engine/ScreenOverlay.h"
#include "fx/CameraController.h"
#include "fx/CameraEffect.h"
#include "fx/FadeGUI.h"
#include "fx/cameraAnimation.h"
#include "fx/MasterLightScript.h"
#include "fx/ParticleQualityGates.h"
#include "state/GameData.h"

namespace {

// The main camera where the default view stands, with its wobble, registered for the Main role.
void BuildCameras() {
    engine::GameObject* go = engine::GameObject::Create("MainCamera");
    go->tag = "MainCamera";
    go->transform()->localPosition = engine::CameraView{}.position;
    auto* camera = go->AddComponent<engine::Camera>();
    go->AddComponent<cameraAnimation>();
    // The camera's looks: the grey scale's strength, off until a power wants it (the camera effect
    // draws it).
    auto* gray = engine::GameObject::Create("GrayScaleEffect", go->transform())->AddComponent<engine::ScreenOverlay>();
    gray->look = "GrayScale";
    gray->tint = engine::Color::Clear();
    gray->set_enabled(false);
    go->AddComponent<CameraEffect>()->GrayScaleScript = gray;
    CameraController::Create(engine::GameObject::Create("CameraController"),
                             {{.CameraTypeAssigned = CameraController::CameraType::Main, .CameraInstance = camera}});
}

// The cameras, the scene's light (one that casts shadows and one that does not, chosen by the
// setting) and the fade curtain over every screen.
void BuildMainScene() {
    BuildCameras();
    engine::GameObject* root = engine::GameObject::Create("MasterLight");
    auto* shadow = engine::GameObject::Create("ShadowLight", root->transform())->AddComponent<engine::Light>();
    shadow->shadows = true;
    auto* plain = engine::GameObject::Create("Light", root->transform())->AddComponent<engine::Light>();
    auto* master = root->AddComponent<MasterLightScript>();
    master->shadowLight = shadow;
    master->nonShadowLight = plain;
    master->SetShadows(GameData::shadowsEnabled);
    FadeGUI::CreateOverlay();
    ParticleSystemManager::Create();
}

void ResetState() {
    FadeGUI::Instance.Reset();
    CameraEffect::Instance.Reset();
    CameraEffect::ShouldEnableGlitch = false;
    CameraEffect::ShouldEnablePaperEffect = false;
    CameraController::Instance.Reset();
    MasterLightScript::hasLoadSceneShadows = false;
    MasterLightScript::loadSceneShadows = false;
    ParticleSystemManager::_instance.Reset();
}

} // namespace

extern const GameModule kFxModule{
    .name = "fx",
    .registerResources = ParticleSystemManager::RegisterTemplates,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
};
