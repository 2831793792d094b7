#pragma once
// The flying pieces of a broken block (graphics quality 1 and 2). Its object, from the template
// "Prefabs/ExplodeCubes", holds the pieces as children (each a small rigid body tagged
// "ExplodeBlocks" and drawn as a square of its material's colour) and the enchant sparkle; the
// resource hub keeps 28 of them in its explosion pool. A launch flings the pieces out of the block
// under the game's gravity (tilted with the device at quality 2); a piece that reaches the floor
// (QuadFloorScript) vanishes, and after its life the whole object goes back to the pool.
// Also here: the two flower blocks' effects, "Prefabs/Biomes/OrchidEffect" and "DandelionEffect".
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/BlockScriptableObject.h"

class Block;
namespace engine {
class MeshRenderer;
class ParticleEmitter;
class Rigidbody;
class Transform;
} // namespace engine

class BlockBreakEffect : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ExplodeCubes";
    static constexpr const char* kPieceTag = "ExplodeBlocks";
    static constexpr int32_t kPieces = 8;
    static constexpr float kPieceSize = 0.22f;

    // The pieces (in child order) and the enchant sparkle, collected when first enabled.
    std::vector<engine::Handle<engine::Rigidbody>> kidletteBodies;
    std::vector<BlockMesh> kidletteMeshFilters;  // the mesh each piece shows
    std::vector<engine::Handle<engine::Transform>> kidletteTransforms;
    std::vector<engine::Handle<engine::ParticleEmitter>> enchantEffects;
    // The life of the current burst, seconds.
    float secondsToWaitBeforeEnd = 0.0f;

    // Dresses the pieces for the block (and finds the cheese).
    void changeMat(const Block& blockExploded);
    // Launches the pieces.
    void startAnimation();
    // The gravity the pieces fall with now.
    static engine::Vector3 PieceForce();

    static void RegisterTemplates();

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void CollectPieces();
    void ApplyGravity();
    engine::Routine EndAfterLife();
    std::vector<engine::Handle<engine::MeshRenderer>> renderers_;  // beside kidletteTransforms
    std::vector<engine::Vector3> spins_;  // a launch's draws, kept for the next
    std::vector<engine::Vector2> places_;
    bool collected_ = false;
    int fixedUpdate_ = 0;
};

// The floor under the mining field: a flying piece that meets it vanishes.
class QuadFloorScript : public engine::Component {
public:
    static constexpr const char* kObjectName = "Quad_Floor";  // thrown bottles break on it by name
    void OnCollisionEnter(engine::GameObject* other) override;

protected:
    bool WantsUpdate() const override { return false; }
};
