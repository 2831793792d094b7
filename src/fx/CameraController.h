#pragma once
// The scene's registry of cameras by role: the definitions set on it are looked up by role from
// the moment it is created. The newest controller is the one asked.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Components.h"
#include "engine/SingleInstance.h"

class CameraController : public engine::Component {
public:
    enum class CameraType { Main = 0, Mob = 1 };
    // The object layer of the boss mobs: the Mob camera draws it over the main camera's picture
    // and the main camera leaves it out, so they stay sharp while the Retro power pixelates the
    // world.
    static constexpr int kMobLayer = 9;
    static constexpr int32_t kMobLayerMask = 1 << kMobLayer;
    struct CameraDefinition {
        CameraType CameraTypeAssigned = CameraType::Main;
        engine::Handle<engine::Camera> CameraInstance;
    };

    static engine::SingleInstance<CameraController> Instance;
    // Set in the scene before the controller wakes; each role once.
    std::vector<CameraDefinition> CameraDefinitions;
    std::map<CameraType, engine::Handle<engine::Camera>> CameraLookUp;

    // Null for a role that is not registered.
    static engine::Camera* GetCameraOfType(CameraType type);
    static void SetCameraState(CameraType type, bool enabled);
    // A camera that a scene registers after the controller woke.
    static void RegisterCamera(CameraType type, engine::Camera* camera);
    // The controller with these cameras, as a scene sets it up.
    static CameraController* Create(engine::GameObject* on, std::vector<CameraDefinition> definitions);

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
