#pragma once
// A hologram drawn by particles: every live particle of the particle system on this object is
// pulled toward one point of a shape, so together they draw it. The shape is a source mesh's
// vertices, turned by the gather object's rotation, scaled by GatherScale and placed at its
// position, or the places of the scene objects tagged WaypointTag. Static particles live for
// good; the others dissolve or evaporate upward, and switching Enable off lets them all die away.
// Runs once a frame after the other updates.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace engine {
class Mesh;
}

#define TW_HOLOGRAM_CONTROL_SCRIPT_PARTICLE_END_MEMBERS(X) X(Dissolve, 0) X(Evap, 1)

class HologramControlScript : public engine::Component {
public:
    TW_NESTED_ENUM(ParticleEnd, int32_t, TW_HOLOGRAM_CONTROL_SCRIPT_PARTICLE_END_MEMBERS)
    // A static particle's life, held there every frame.
    static constexpr float kStaticLife = 5.0f;

    bool Enable = true;
    float JitterAmount = 0;
    float ParticleSpeed = 0.5f;
    int32_t ParticleRate = 100;
    bool UseRandomColor = false;
    bool ParticleStatic = true;
    ParticleEnd ParticleEndType = ParticleEnd::Dissolve;
    engine::Vector3 EvapDir{0, 0.2f, 0};
    std::shared_ptr<engine::Mesh> CreateMesh;  // not used by the behaviour
    bool UseWayPoints = false;
    std::string WaypointTag = "WayPoint";
    std::vector<engine::Handle<engine::GameObject>> WayPoints;
    std::shared_ptr<engine::Mesh> SourceMeshObject;
    engine::Handle<engine::Transform> GatherPos;
    engine::Vector3 GatherT;
    engine::Quaternion GatherR;
    float GatherScale = 1.0f;
    engine::Handle<engine::ParticleSystem> PartSystem;
    std::vector<engine::Particle> particles;
    int32_t TotalPart = 0;
    float CheckTimer = 0;
    std::vector<engine::Vector3> newVertices;
    engine::Vector3 PosP;
    float PreviewCubeSize = 0.1f;

    void Start() override;
    void LateUpdate() override;

private:
    void ReadGather();
    void PullParticle(engine::Particle& p, int32_t i, float fraction);
};
