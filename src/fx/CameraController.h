#pragma once
// The registry of the game's cameras by type. Until the camera rig exists it only keeps the
// registrations the scenes make.
#include <map>

#include "engine/Components.h"
#include "engine/SingleInstance.h"

class CameraController : public engine::Component {
public:
    enum class CameraType { Main = 0, Mob = 1 };

    static engine::SingleInstance<CameraController> Instance;
    std::map<CameraType, engine::Handle<engine::Camera>> cameras;

    static engine::Camera* GetCameraOfType(CameraType type);
    static void SetCameraState(CameraType type, bool enabled);
    static void RegisterCamera(CameraType type, engine::Camera* camera);

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
