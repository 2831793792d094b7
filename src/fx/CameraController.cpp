/*
 * Maps each camera role to a camera and answers static calls through the one controller that
 * currently holds the instance. Waking claims that place and fills the map from the definitions;
 * destroying gives it up. Lookups therefore need an awake controller, and give null without one.
 */
#include "fx/CameraController.h"

#include <utility>

#include "engine/Log.h"

engine::SingleInstance<CameraController> CameraController::Instance;

CameraController* CameraController::Create(engine::GameObject* on, std::vector<CameraDefinition> definitions) {
    // Inactive while the list is set, so that waking finds it.
    const bool wasActive = on->activeSelf();
    on->SetActive(false);
    auto* controller = on->AddComponent<CameraController>();
    controller->CameraDefinitions = std::move(definitions);
    on->SetActive(wasActive);
    return controller;
}

void CameraController::Awake() {
    Instance.ClaimLast(this);
    for (const CameraDefinition& d : CameraDefinitions) {
        // The first definition wins: with two Main entries the second is logged and skipped.
        if (CameraLookUp.count(d.CameraTypeAssigned)) {
            engine::Debug::LogError("A camera role is registered twice; the first one is kept");
            continue;
        }
        CameraLookUp[d.CameraTypeAssigned] = d.CameraInstance;
    }
}

void CameraController::OnDestroy() { Instance.Release(this); }

engine::Camera* CameraController::GetCameraOfType(CameraType type) {
    if (!Instance) return nullptr;
    auto it = Instance->CameraLookUp.find(type);
    return it == Instance->CameraLookUp.end() ? nullptr : it->second.get();
}

void CameraController::SetCameraState(CameraType type, bool enabled) {
    engine::Camera* cam = GetCameraOfType(type);
    if (!cam) {
        engine::Debug::LogError("No camera registered for that type");
        return;
    }
    cam->set_enabled(enabled);
}

void CameraController::RegisterCamera(CameraType type, engine::Camera* camera) {
    // Unlike the definitions read on waking, a later registration replaces the role's camera;
    // without a controller it does nothing.
    if (Instance) Instance->CameraLookUp[type] = camera;
}
