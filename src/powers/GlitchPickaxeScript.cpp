/*
 * Sends the mine through random biomes while the Glitch power runs, with a looping sound, dimmed
 * light and an optional camera filter. Active borrows an audio source and starts cycleBiomes,
 * which notes the biome to return to before its first jump. End and OnDestroy both undo this, and
 * away_ tells them whether this script has a journey to undo. The borrowed source must go back on
 * either path.
 */
#include "powers/GlitchPickaxeScript.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "fx/CameraEffect.h"
#include "fx/MasterLightScript.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "state/GameDataSettings.h"

using PPC = PickaxePowerController;

namespace {
void Glitch(bool on) {
    // Without a camera effect in the scene the call does nothing.
    if (CameraEffect* camera = CameraEffect::Instance.get()) camera->SetGlitchEffect(on);
}
void Switch(Biomes biome) { BiomeController::SetBiome(biome, false, true, false); }
} // namespace

void GlitchPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &GlitchPickaxeScript::CheckPickaxePower));
}

void GlitchPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &GlitchPickaxeScript::CheckPickaxePower));
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
    Glitch(false);
    // A loop left playing would go on for ever.
    ReturnSource();
    // Cut short by a swap, the power still brings the player home (a random biome may be locked).
    if (!away_) return;
    ComeHome();
    PickaxeScript::ShouldTrackSwinging = true;
}

void GlitchPickaxeScript::ComeHome() {
    away_ = false;
    // The published return biome is cleared before the switch, as the journey is over.
    BiomeController::powerReturnBiome.reset();
    Switch(previousBiome);
}

void GlitchPickaxeScript::ReturnSource() {
    if (InterruptableAudioSource) AudioManager::ReturnInterruptableAudioSource(InterruptableAudioSource);
    // Null means that nothing is borrowed, so a second call returns nothing twice and the next
    // power borrows anew.
    InterruptableAudioSource = nullptr;
}

void GlitchPickaxeScript::CheckPickaxePower(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        // A source still held is used again; borrowing another would lose the pointer needed to
        // return the first.
        if (!InterruptableAudioSource) InterruptableAudioSource = AudioManager::GetInterruptableAudioSource();
        if (engine::AudioSource* source = InterruptableAudioSource) {
            source->set_loop(true);
            source->set_clip(GlitchIntro);
            source->Play();
        }
        PickaxeScript::ShouldTrackSwinging = false;
        away_ = true;
        if (AnimationPickaxePower) AnimationPickaxePower->Play(GlitchIntroAnimation);
        if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(1.0f, kDarkPercent, false);
        StartCoroutine(cycleBiomes());
    } else if (state == PPC::PowerState::End) {
        PickaxeScript::ShouldTrackSwinging = true;
        // The cycle has no exit of its own, so it must stop before the return home, or its next
        // step would carry the player off again.
        StopAllCoroutines();
        // A model that came in during another power hears only its end: nobody left a biome.
        if (away_) ComeHome();
        Glitch(false);
        // The fade starts from 0.3, the level the intro dimmed the light to.
        if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(kDarkPercent, 1.0f, true);
        ReturnSource();
    }
}

engine::Routine GlitchPickaxeScript::cycleBiomes() {
    // At the lowest quality setting the filter stays off, but the biomes still change.
    if (GameData::gfxQualitySetting > 0) Glitch(true);
    const Biomes now = BiomeController::CurrentBiome().biomeLocation;
    // This has to be read before the first jump, when the current biome is still the player's own.
    // A special biome is no place to return to, so Plain stands in for it.
    previousBiome = BiomeController::IsBiomeSpecialNonCannon(now) ? Biomes::Plain : now;
    BiomeController::powerReturnBiome = previousBiome;
    for (;;) {
        // Each draw is independent, so the same biome can come up twice running.
        Switch(BiomeList[static_cast<size_t>(ResourceManager::rand.Next(0, static_cast<int32_t>(BiomeList.size())))]);
        co_await engine::WaitForSeconds{kBiomeSeconds};
    }
}

void GlitchPickaxeScript::PlayLoopAnimation() {
    if (AnimationPickaxePower) AnimationPickaxePower->Play(GlitchLoopAnimation);
}

void GlitchPickaxeScript::LoopAnimationCheckIn() {
    // Called from the loop animation, so the outro waits for a check-in after the power has ended
    // and doesn't cut the loop short.
    if (PPC::CurrentPowerState() != PPC::PowerState::Active && AnimationPickaxePower) AnimationPickaxePower->Play(GlitchOutroAnimation);
}
