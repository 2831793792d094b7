#include "fx/CameraController.h"

#include "engine/Log.h"

engine::SingleInstance<CameraController> CameraController::Instance;

void CameraController::Awake() {
    if (!Instance.ClaimFirst(this)) {
        DestroyImmediate(gameObject());
        return;
    }
}

void CameraController::OnDestroy() {
    Instance.Release(this);
}

engine::Camera* CameraController::GetCameraOfType(CameraType type) {
    if (!Instance) return nullptr;
    auto it = Instance->cameras.find(type);
    return it == Instance->cameras.end() ? nullptr : it->second.get();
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
    if (Instance) Instance->cameras[type] = camera;
}
