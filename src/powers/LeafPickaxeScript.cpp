/*
 * Swaps the pickaxe between its normal and its branch look around the power. Active recolours the
 * leaf material at once and starts delayStartEffect, which stores the renderer's material before
 * replacing it; End starts cleanUp, which waits and then puts the stored material back. The two
 * routines share OldMaterial, and they fetch the object and renderer handles after their waits,
 * because either may have gone meanwhile.
 */
#include "powers/LeafPickaxeScript.h"

#include "core/AudioManager.h"
#include "engine/CameraShaker.h"
#include "engine/Delegate.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "events/EventController.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "powers/LeadInSummoner.h"

using PPC = PickaxePowerController;

void LeafPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &LeafPickaxeScript::CheckPickaxePowerState));
}

void LeafPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &LeafPickaxeScript::CheckPickaxePowerState));
}

void LeafPickaxeScript::CheckPickaxePowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        UpdateLeafColors();
        StartCoroutine(delayStartEffect());
    } else if (state == PPC::PowerState::End) {
        StartCoroutine(cleanUp());
    }
}

void LeafPickaxeScript::UpdateLeafColors() {
    // The last digit of the level picks the texture: level 23 takes entry 3 and level 30 wraps
    // round to entry 0. A negative remainder, a list too short for the digit or a missing material
    // leaves the texture as it is.
    const int32_t k = PickaxeController::GetLevel(PickaxeController::ActivePickaxe) % 10;
    if (k >= 0 && static_cast<size_t>(k) < LeafColorLevels.size() && LeafParticleMaterial)
        LeafParticleMaterial->SetTexture(kMainTexture, LeafColorLevels[static_cast<size_t>(k)]);
}

engine::Routine LeafPickaxeScript::delayStartEffect() {
    AudioManager::Play(EarthquakeRumble);
    // The shaker may be absent; the sound and the rest of the sequence run without it.
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance())
        shaker->ShakeOnce(1.0f, 5.0f, 4.0f, 0.5f, {0.4f, 0.15f, 0}, {});
    co_await engine::WaitForSeconds{kBurstDelay};
    AudioManager::Play(LeafExplosionSoundEffect);
    if (engine::GameObject* leaves = LeafParticleEffect.get()) leaves->SetActive(true);
    if (engine::Renderer* look = ThisRenderer.get()) {
        OldMaterial = look->sharedMaterial;
        look->sharedMaterial = BranchMaterial;
    }
    // Leaf mobs belong to the Harvest event.
    if (EventController::ACTIVE_SEASON == SpecialEvent::Harvest)
        co_await SummonEach(MobType::Leaf, LeafMobCountToSpawn, kSpacing, false);
}

engine::Routine LeafPickaxeScript::cleanUp() {
    co_await engine::WaitForSeconds{kCleanUpDelay};
    engine::GameObject* leaves = LeafParticleEffect.get();
    if (!leaves) co_return;
    leaves->SetActive(false);
    if (engine::Renderer* look = ThisRenderer.get()) look->sharedMaterial = OldMaterial;
}
