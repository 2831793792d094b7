/*
 * Holds a mob spawn modifier from Start to OnDestroy and runs the explosion whenever the power
 * becomes Active. Explode plays the warning (shake, rumble, flashing head), then the blast, and
 * hands the block breaks to a second coroutine, which needs nothing from this object and can
 * therefore run on another one.
 */
#include "powers/CreepPickaxeScript.h"

#include "core/AudioManager.h"
#include "core/GameLogic.h"
#include "engine/CameraShaker.h"
#include "fx/ParticleQualityGates.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/Pickaxe.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/StatController.h"

using PPC = PickaxePowerController;

namespace {
constexpr engine::Vector3 kRumbleMove{0.4f, 0.15f, 0}, kBlastMove{0.37f, 0.15f, 0};
} // namespace

void CreepPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &CreepPickaxeScript::CheckPowerState));
    StatController::UpdatePlayerStat(Stat::MobSpawn, Pickaxe::Creep, kMobSpawnBonus);
}

void CreepPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &CreepPickaxeScript::CheckPowerState));
    // Takes back the modifier that Start added under the same stat and pickaxe; the two calls must
    // keep naming the same pair.
    StatController::RemoveStatModifier(Stat::MobSpawn, Pickaxe::Creep);
}

void CreepPickaxeScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartCoroutine(Explode());
}

void CreepPickaxeScript::UpdateRedCreepTexture(bool enabled) {
    if (CreepHeadRed) CreepHeadRed->SetActive(enabled);
}

engine::Routine CreepPickaxeScript::Explode() {
    engine::CameraShaker* shaker = engine::CameraShaker::Instance();
    if (shaker) shaker->ShakeOnce(1.0f, 5.0f, 4.0f, 0.5f, kRumbleMove, {});
    AudioManager::Play(creepRumble);
    // Each flash is 0.25 s on and 0.25 s off, so four of them put the blast 2 s after the start.
    for (int32_t i = 0; i < kFlashes; ++i) {
        UpdateRedCreepTexture(true);
        co_await engine::WaitForSeconds{kFlashSeconds};
        UpdateRedCreepTexture(false);
        co_await engine::WaitForSeconds{kFlashSeconds};
    }
    UpdateRedCreepTexture(false);
    // Fetched afresh, as the pointer taken before the flashes may be stale after 2 s of waiting.
    if ((shaker = engine::CameraShaker::Instance())) shaker->ShakeOnce(3.0f, 16.29f, 1.0f, 1.0f, kBlastMove, {});
    if (ParticleSystemManager* particles = ParticleSystemManager::Instance()) particles->OnCreepExplosion();
    // Without the root object (a scene run on its own) the model carries the breaks itself.
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutine(BlockExplosion());
    else StartCoroutine(BlockExplosion());
    AudioManager::Play(creepExplosion);
}

engine::Routine CreepPickaxeScript::BlockExplosion() {
    for (int32_t i = 0; i < kBlocks; ++i) {
        // The first break comes at once, so 25 breaks have 24 waits between them and take about
        // 0.6 s.
        if (i > 0) co_await engine::WaitForSeconds{kSecondsBetweenBlocks};
        // Looked up at every break: a scene change may take the field away meanwhile.
        if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->BlockLevelHit(-1.0, true, "");
    }
}
