/*
 * Drives one petal emitter from the power events. The charge states look up a density in a table,
 * Active raises it to a burst and End cuts emission off. Both of the latter also start
 * startEffect, which waits and then either sets the petals alight or puts the resting look back.
 * The resting material is remembered at Start, because the burning phase replaces it on the
 * emitter.
 */
#include "powers/FlowerPickaxeParticleScript.h"

#include "pickaxes/PickaxePowerController.h"
#include "powers/PowerParticles.h"

using PPC = PickaxePowerController;

namespace {
// The petals at each charge state: emission per second and the most alive at once.
struct Density {
    PPC::PowerState state;
    float rate;
    int maxParticles;
};
// Active and End have no row here, so they fall through the lookup to their own branches in
// CheckPowerState.
constexpr Density kCharging[] = {{PPC::PowerState::Ready, 1, 5}, {PPC::PowerState::LevelOne, 10, 50}, {PPC::PowerState::LevelTwo, 100, 200}};
constexpr float kBurstRate = 100, kBurnAfter = 1.0f, kSettleAfter = 3.0f;
constexpr int kBurstMax = 1000, kRestingMax = 10;
constexpr float kRestingRate = 2;
constexpr float kBurningSpin = 500, kEndingSpin = 5;
// 0.5235988 radians is 30 degrees.
constexpr std::pair<float, float> kRestingSpin{0.5235988f, 0.0f};  // radians per second
} // namespace

void FlowerPickaxeParticleScript::Start() {
    // This must be read before the first burn, or the reset would restore the burnt material.
    if (flowerParticle) restingMaterial_ = flowerParticle->material;
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &FlowerPickaxeParticleScript::CheckPowerState));
}

void FlowerPickaxeParticleScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &FlowerPickaxeParticleScript::CheckPowerState));
}

void FlowerPickaxeParticleScript::SetEmissionRateAndMaxParticles(float rate, int maxParticles) {
    if (!flowerParticle) return;
    flowerParticle->SetMaxParticles(maxParticles);
    flowerParticle->SetRate(rate);
}

void FlowerPickaxeParticleScript::CheckPowerState(PPC::PowerState state) {
    for (const Density& d : kCharging)
        if (d.state == state) return SetEmissionRateAndMaxParticles(d.rate, d.maxParticles);
    if (state == PPC::PowerState::Active) {
        SetEmissionRateAndMaxParticles(kBurstRate, kBurstMax);
        // The burst starts at once, while the burning look follows a second later.
        StartCoroutine(startEffect(true));
    } else if (state == PPC::PowerState::End) {
        if (flowerParticle) {
            // No new petals come after the end, but those already out live on, turning slowly,
            // until the delayed reset.
            flowerParticle->SetRate(0);
            flowerParticle->rotationOverLifetime = {kEndingSpin, kEndingSpin};
        }
        StartCoroutine(startEffect(false));
    }
}

engine::Routine FlowerPickaxeParticleScript::startEffect(bool isEnabled) {
    // One second before burning, three before settling.
    co_await engine::WaitForSeconds{isEnabled ? kBurnAfter : kSettleAfter};
    // The emitter is fetched after the wait, since it may have gone in the meantime.
    PowerParticles* p = flowerParticle.get();
    if (!p) co_return;
    if (isEnabled) {
        p->rotationOverLifetime = {kBurningSpin, kBurningSpin};
        p->forceOverLifetime = true;
        p->SetMaterial(burntMaterial);
        co_return;
    }
    // The emitter is stopped while its settings go back to rest and then started afresh, so the
    // new run begins with the resting values.
    p->Stop();
    ResetParticleSettings();
    p->Play();
}

void FlowerPickaxeParticleScript::ResetParticleSettings() {
    PowerParticles* p = flowerParticle.get();
    if (!p) return;
    p->SetMaxParticles(kRestingMax);
    p->SetMaterial(restingMaterial_);
    p->SetRate(kRestingRate);
    p->forceOverLifetime = false;
    p->rotationOverLifetime = kRestingSpin;
}
