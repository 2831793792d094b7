/*
 * Runs a timed show of shaking ground and rising spikes, and keeps the glow sprite in step with
 * the pickaxe's level. Active starts a coroutine that raises the spikes in turn and then zeroes
 * the controller's CurrentDuration; End stops that coroutine and tweens the spikes down. The two
 * share the static ShouldTrackSwinging, turned off just before the first spike and back on by the
 * sinking or by destruction.
 */
#include "powers/MoltenPickaxeScript.h"

#include "core/AudioManager.h"
#include "engine/CameraShaker.h"
#include "engine/Tween.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "powers/PowerShape.h"

using PPC = PickaxePowerController;

namespace {
constexpr engine::Vector3 kMoltenPickaxeScriptShakeMove{0.4f, 0.15f, 0};
void Shake(float magnitude, float roughness, float in, float out) {
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance()) shaker->ShakeOnce(magnitude, roughness, in, out, kMoltenPickaxeScriptShakeMove, {});
}
} // namespace

void MoltenPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &MoltenPickaxeScript::CheckPowerEvent));
    PickaxeController::PickaxeUpgraded.Add(engine::Action(this, &MoltenPickaxeScript::UpdateMoltenSprite));
    UpdateMoltenSprite();
}

void MoltenPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &MoltenPickaxeScript::CheckPowerEvent));
    PickaxeController::PickaxeUpgraded.Remove(engine::Action(this, &MoltenPickaxeScript::UpdateMoltenSprite));
    // The flag is static and outlives this component, so a model removed mid-show would otherwise
    // leave tracking off.
    PickaxeScript::ShouldTrackSwinging = true;
}

void MoltenPickaxeScript::UpdateMoltenSprite() {
    const int32_t tier = PickaxeController::GetWrapAroundLevelForGlow(PickaxeController::GetLevel(Pickaxe::Molten));
    // Tiers count from 1 and the table from 0: tier 3 reads entry 2. A tier outside the table
    // keeps the current sprite.
    if (tier < 1 || static_cast<size_t>(tier - 1) >= GlowingMoltenSpriteLevels.size() || !GlowingMoltenSpriteRenderer) return;
    GlowingMoltenSpriteRenderer->sprite = GlowingMoltenSpriteLevels[static_cast<size_t>(tier - 1)];
}

void MoltenPickaxeScript::CheckPowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartCoroutine(StartVolcanicSpikeExplosion());
    else if (state == PPC::PowerState::End) CleanUp();
}

engine::Routine MoltenPickaxeScript::StartVolcanicSpikeExplosion() {
    Shake(1.0f, 10.0f, 2.0f, 0.1f);
    AudioManager::Play(StartUpEarthQuake);
    co_await engine::WaitForSeconds{1.0f};
    PickaxeScript::ShouldTrackSwinging = false;
    for (const auto& spike : Spikes) {
        // A spike that is gone still takes its sound, shake and second, so the rhythm holds.
        if (engine::GameObject* go = spike.get()) {
            go->SetActive(true);
            go->transform()->localPosition.y = kRisenY;
        }
        AudioManager::Play(SpikeEffect);
        Shake(5.0f, 16.0f, 0.5f, 0.1f);
        co_await engine::WaitForSeconds{1.0f};
    }
    // With four spikes, they rise at 1, 2, 3 and 4 s and the duration is zeroed at 6 s.
    co_await engine::WaitForSeconds{1.0f};
    PPC::CurrentDuration = 0;
}

void MoltenPickaxeScript::CleanUp() {
    // A show cut short by the end must not raise more spikes afterwards.
    StopAllCoroutines();
    for (const auto& spike : Spikes) {
        engine::GameObject* go = spike.get();
        if (!go) continue;
        engine::Vector3 to = go->transform()->localPosition;
        to.y = kSunkY;
        // The callback runs after the tween, when the spike may be gone, so it holds a handle and
        // checks it.
        engine::Handle<engine::GameObject> h(go);
        engine::Tween::MoveLocal(go, to, kSinkSeconds).setOnComplete([h] {
            if (h) h->SetActive(false);
            PickaxeScript::ShouldTrackSwinging = true;
        });
    }
    // Without spikes no tween would complete to turn tracking back on.
    if (Spikes.empty()) PickaxeScript::ShouldTrackSwinging = true;
}
