/*
 * Runs a pooled block through one throw per enabling. OnEnable resets the body, the renderers and
 * hasExploded, then starts ExplodeTNT and adds a fixed-step callback; until the fuse ends, that
 * callback pulls the block down and Update spins it. ExplodeTNT sets hasExploded, which stops
 * both, freezes the body, hits the field and starts DisableAfterDelay, which deactivates the
 * object. Awake has to run before the first OnEnable, since it finds the parts and stores the
 * rotation that the reset uses.
 */
#include "abilities/TNTBlock.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "fx/cameraAnimation.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "progression/Achievements.h"
#include "state/GameDataSettings.h"

using engine::Vector3;

namespace {
float UniformTNTBlock(float lo, float hi) { return lo + engine::Random::value() * (hi - lo); }
} // namespace

void TNTBlock::Awake() {
    initialPosition = transform()->rotation();
    BlockRigidbody = gameObject()->GetComponent<engine::Rigidbody>();
    if (engine::Transform* t = transform()->Find("Sparks")) sparksEffect = t->gameObject()->GetComponent<engine::Renderer>();
    if (engine::Transform* t = transform()->Find("ExplodeEffect"))
        explodeEffect = t->gameObject()->GetComponent<engine::ParticleEmitter>();
}

void TNTBlock::OnEnable() {
    if (ThrowSound) AudioManager::Play(ThrowSound, kThrowSoundDelay);
    randomRotation = {UniformTNTBlock(-100, 100), UniformTNTBlock(-100, 100), UniformTNTBlock(-100, 100)};
    ResetProperties();
    StartCoroutine(ExplodeTNT());
    // The callback holds a handle, not a bare pointer, and tests it on each step, so a destroyed
    // block is skipped.
    fixedUpdate_ = engine::Physics::AddFixedUpdate(this, [self = engine::Handle<TNTBlock>(this)] {
        if (self && !self->hasExploded && self->BlockRigidbody) self->BlockRigidbody->AddForce(self->tntGravity);
    });
}

void TNTBlock::OnDisable() {
    engine::Physics::RemoveFixedUpdate(fixedUpdate_);
    fixedUpdate_ = -1;
}

void TNTBlock::Update() {
    if (!hasExploded && BlockRigidbody) BlockRigidbody->AddTorque(randomRotation);
}

void TNTBlock::SetRenderers(bool on) {
    if (auto* own = gameObject()->GetComponent<engine::Renderer>()) own->set_enabled(on);
    if (!on) return;
    for (engine::Transform* child : transform()->children())
        if (auto* r = child->gameObject()->GetComponent<engine::Renderer>()) r->set_enabled(true);
}

void TNTBlock::ResetProperties() {
    if (BlockRigidbody) {
        // The last explosion left the body kinematic, so this has to come before the launch force
        // below, which a kinematic body would ignore.
        BlockRigidbody->set_isKinematic(false);
        BlockRigidbody->set_angularVelocity(Vector3::Zero());
        BlockRigidbody->set_velocity(Vector3::Zero());
    }
    SetRenderers(true);
    hasExploded = false;
    // One sign mirrors both the start and the push: with -1 the block starts at x = -2.689 and
    // xForce is negated too, so the launch is a mirror image.
    const float d = static_cast<float>(CalculateRandomDirection());
    transform()->set_position({kStart.x * d, kStart.y, kStart.z});
    transform()->set_rotation(initialPosition);
    if (BlockRigidbody) BlockRigidbody->AddForce({xForce * d, yForce, zForce});
    if (sparksEffect) sparksEffect->set_enabled(true);
}

// Takes one draw from the shared ResourceManager::rand, the generator TeleportAbility picks its
// biome with, so an extra draw here would shift later results.
int TNTBlock::CalculateRandomDirection() { return ResourceManager::rand.NextDouble() > 0.5 ? -1 : 1; }

void TNTBlock::ResetRotationAndVelocity() {
    transform()->set_rotation(initialPosition);
    if (!BlockRigidbody) return;
    BlockRigidbody->set_velocity(Vector3::Zero());
    BlockRigidbody->set_angularVelocity(Vector3::Zero());
    BlockRigidbody->set_isKinematic(true);
}

engine::Routine TNTBlock::ExplodeTNT() {
    co_await engine::WaitForSeconds{kFuseSeconds};
    hasExploded = true;
    ResetRotationAndVelocity();
    if (sparksEffect) sparksEffect->set_enabled(false);
    if (auto* own = gameObject()->GetComponent<engine::Renderer>()) own->set_enabled(false);
    if (explodeEffect && GameData::gfxQualitySetting > 0) explodeEffect->Emit(engine::ParticleEmitter::kMaxBurstParticles);
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) {
        // Looked at before the hit, because the hit can change which block is in front.
        const BlockRef& front = BiomeController::CurrentBiome().currentBlock;
        if (front && front->BlockType == BlockIndex::Bedrock)
            Achievements::UnlockSpecial(Achievements::SpecialAchievementEvent::TNTAbilityOnBedrock, 0);
        field->BlockLevelHit(-1.0, false, "");
    }
    if (ExplodeSound) AudioManager::Play(ExplodeSound, 0.0f);
    if (cameraAnimation* cam = cameraAnimation::Current()) cam->TNTQuake(0.1f, 0.05f);
    // The object stays active during this wait, so the burst can play out while the block's own
    // renderer is off.
    StartCoroutine(DisableAfterDelay());
}

engine::Routine TNTBlock::DisableAfterDelay() {
    co_await engine::WaitForSeconds{kPoolAfterSeconds};
    gameObject()->SetActive(false);
}
