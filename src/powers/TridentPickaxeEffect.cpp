/*
 * Turns the power's states into a change of gravity and the level into visible particles. Active
 * and End write GameData::CurrentPickaxeGravity and then call UpdateGravity, while lowered_
 * remembers that this object did the lowering, so that OnDestroy restores gravity only when it has
 * to.
 */
#include "powers/TridentPickaxeEffect.h"

#include "core/ResourceManager.h"
#include "engine/Resources.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataSettings.h"

using PPC = PickaxePowerController;

void TridentPickaxeEffect::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &TridentPickaxeEffect::CheckPowerState));
    PickaxeController::PickaxeUpgraded.Add(engine::Action(this, &TridentPickaxeEffect::CheckForParticleSystem));
    CheckForParticleSystem();
}

void TridentPickaxeEffect::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &TridentPickaxeEffect::CheckPowerState));
    PickaxeController::PickaxeUpgraded.Remove(engine::Action(this, &TridentPickaxeEffect::CheckForParticleSystem));
    // Low gravity belongs to the power: it does not outlast the model.
    if (lowered_) {
        GameData::CurrentPickaxeGravity = kNormalGravity;
        GameData::UpdateGravity();
    }
}

void TridentPickaxeEffect::CheckForParticleSystem() {
    const int32_t level = PickaxeController::GetLevel(Pickaxe::Trident);
    // Shows at levels 9, 18, 27 and so on; level 0 needs its own test because 0 % 9 is also 0.
    const bool shows = PickaxeController::ActivePickaxe == Pickaxe::Trident && level > 0 && level % 9 == 0;
    for (auto& ps : tridentPickaxeParticleSystems)
        if (ps) ps->emit = shows;
}

void TridentPickaxeEffect::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        // The effect is shared through ResourceManager, so one that already exists is kept and no
        // second is made.
        if (!ResourceManager::OceanBiomeEffect)
            if (auto ocean = engine::Resources::Load<engine::Template>(kOceanEffectPath))
                ResourceManager::OceanBiomeEffect = engine::Object::Instantiate(*ocean);
        // 2.45 is a quarter of the normal 9.8.
        GameData::CurrentPickaxeGravity = kLowGravity;
        lowered_ = true;
    } else if (state == PPC::PowerState::End) {
        GameData::CurrentPickaxeGravity = kNormalGravity;
        lowered_ = false;
    } else {
        // Other states leave gravity alone and skip the update below.
        return;
    }
    GameData::UpdateGravity();
}
