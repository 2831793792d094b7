/*
 * Drives four particle systems purely through their emission rates. Start saves the template's
 * rates and then sets them to zero, so the saved fields are the only record of what to restore.
 * Whether the torch burns is not stored either: OnBiomeChange reads it from the current rate of
 * TorchFire. Pick events may set the power to Active, and the power event then comes back to
 * CheckPowerState, which shows the effect.
 */
#include "powers/TorchPickaxeScript.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "powers/PowerParticles.h"
#include "state/GameDataPicks.h"

using PPC = PickaxePowerController;

namespace {
bool Drowned() {
    const Biomes b = BiomeController::CurrentBiome().biomeLocation;
    return b == Biomes::Ocean || b == Biomes::Moon;
}
float RateOf(const engine::Handle<PowerParticles>& p) { return p ? p->rateOverTime : 0.0f; }
void SetRate(const engine::Handle<PowerParticles>& p, float rate) {
    if (p) p->SetRate(rate);
}
} // namespace

void TorchPickaxeScript::Start() {
    flameEmitRate = RateOf(TorchFire);
    smokeEmitRate = RateOf(TorchFireSmoke);
    fireEmitRate = RateOf(onFireRegular);
    bubbleEmitRate = RateOf(onFireBubbles);
    if (!Drowned()) {
        AudioManager::Play(ResourceManager::AudioLabel::TorchFire, 1.0f);
        StartCoroutine(DelayLightTorch());
    }
    // Must follow the four reads above, which would otherwise save zeros. It does not put out a
    // torch just being lit, as DelayLightTorch sets its rates a second later.
    ResetTorchEmission();
    Subscribe(true);
    CheckPickaxeLevel();
}

void TorchPickaxeScript::OnDestroy() { Subscribe(false); }

void TorchPickaxeScript::Subscribe(bool on) {
    const engine::Action biome(this, &TorchPickaxeScript::OnBiomeChange), level(this, &TorchPickaxeScript::CheckPickaxeLevel);
    const engine::Delegate<void(PPC::PowerState)> power(this, &TorchPickaxeScript::CheckPowerState);
    const engine::Delegate<void(double, const std::string&, bool, double)> pick(this, &TorchPickaxeScript::CheckPickEvent);
    // Removing before adding keeps each handler registered once, even if Subscribe(true) runs
    // again.
    BiomeController::BiomeChange.Remove(biome);
    PickaxeController::PickaxeUpgraded.Remove(level);
    PPC::PickaxePowerEvent.Remove(power);
    GameData::TouchPickEvent.Remove(pick);
    GameData::SwingPickEvent.Remove(pick);
    if (!on) return;
    BiomeController::BiomeChange.Add(biome);
    PickaxeController::PickaxeUpgraded.Add(level);
    PPC::PickaxePowerEvent.Add(power);
    GameData::TouchPickEvent.Add(pick);
    GameData::SwingPickEvent.Add(pick);
}

engine::Routine TorchPickaxeScript::DelayLightTorch() {
    AudioManager::Play(ResourceManager::AudioLabel::TorchFire, 1.0f);
    co_await engine::WaitForSeconds{1.0f};
    SetRate(TorchFire, flameEmitRate);
    SetRate(TorchFireSmoke, smokeEmitRate);
}

void TorchPickaxeScript::ResetTorchEmission() {
    for (const auto* p : {&TorchFire, &TorchFireSmoke, &onFireRegular, &onFireBubbles}) SetRate(*p, 0.0f);
}

void TorchPickaxeScript::CheckPickaxeLevel() {
    // Level 6 still burns with regularFire and level 7 turns blue, but only while the Torch is the
    // active pickaxe.
    const bool blue = PickaxeController::ActivePickaxe == Pickaxe::Torch && PickaxeController::GetLevel(Pickaxe::Torch) >= kBlueFireLevel;
    if (TorchFire) TorchFire->SetMaterial(blue ? blueFire : regularFire);
}

void TorchPickaxeScript::CheckPickEvent(double, const std::string&, bool, double) {
    const PPC::PowerState s = PPC::CurrentPowerState();
    if (s == PPC::PowerState::Cooldown || s == PPC::PowerState::Active) return;
    // With the default 0.015, about 15 picks in 1000 start the power.
    if (ResourceManager::rand.NextDouble() <= TorchChanceOnFireTouchPick) PPC::SetState(PPC::PowerState::Active);
}

void TorchPickaxeScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        const bool ocean = BiomeController::CurrentBiome().biomeLocation == Biomes::Ocean;
        AudioManager::Play(ocean ? onBubblesClip : onFireClip);
        // Only the Ocean gives bubbles; on the Moon the power still shows fire.
        SetRate(ocean ? onFireBubbles : onFireRegular, ocean ? bubbleEmitRate : fireEmitRate);
    } else {
        // Both are cleared because the biome may have changed since the power began.
        SetRate(onFireRegular, 0.0f);
        SetRate(onFireBubbles, 0.0f);
    }
}

void TorchPickaxeScript::OnBiomeChange() {
    // A zero rate means out, so moving between two dry biomes neither relights the flame nor
    // repeats its sound.
    const bool burning = RateOf(TorchFire) > 0;
    if (Drowned()) {
        if (!burning) return;
        if (AudioSource && FireOut) AudioSource->PlayOneShot(FireOut);
        ResetTorchEmission();
    } else if (!burning) {
        StartCoroutine(DelayLightTorch());
    }
}
