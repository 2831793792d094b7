/*
 * Plays one timed sequence per activation and changes three things that outlive the model: the
 * master light, the swing flag and the screen fade. The storm sets the light and the flag at its
 * start and restores them in its last steps. OnDestroy resets all three as well, because a model
 * removed in mid-storm would not reach those steps.
 */
#include "powers/LightningPickaxeScript.h"

#include "core/AudioManager.h"
#include "engine/CameraShaker.h"
#include "fx/FadeGUI.h"
#include "fx/MasterLightScript.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"

using PPC = PickaxePowerController;

namespace {
constexpr float kLightningPickaxeScriptShakeMagnitude = 3.0f, kLightningPickaxeScriptShakeRoughness = 16.29f, kLightningPickaxeScriptShakeIn = 1.0f, kLightningPickaxeScriptShakeOut = 1.0f;
constexpr engine::Vector3 kLightningPickaxeScriptShakeMove{0.4f, 0.15f, 0};
} // namespace

void LightningPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &LightningPickaxeScript::CheckPowerEvent));
}

void LightningPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &LightningPickaxeScript::CheckPowerEvent));
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
    PickaxeScript::ShouldTrackSwinging = true;
    FadeGUI::ResetFade();
}

void LightningPickaxeScript::CheckPowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartCoroutine(lightningStorm());
}

engine::Routine LightningPickaxeScript::lightningStorm() {
    AudioManager::Play(startOfLightningStormAudio);
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(1.0f, kDimmed, false);
    PickaxeScript::ShouldTrackSwinging = false;
    co_await engine::WaitForSeconds{kDarkSeconds};
    AudioManager::Play(flashLightAudio);
    FadeGUI::FadeIn(kFlashIn, engine::Color::White());
    // This wait equals the fade-in, so the fade-out begins at full white: the flash starts 1.5
    // seconds into the storm, peaks at 1.6 and is gone by 2.1.
    co_await engine::WaitForSeconds{kFlashIn};
    FadeGUI::FadeOut(kFlashOut);
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance())
        shaker->ShakeOnce(kLightningPickaxeScriptShakeMagnitude, kLightningPickaxeScriptShakeRoughness, kLightningPickaxeScriptShakeIn, kLightningPickaxeScriptShakeOut, kLightningPickaxeScriptShakeMove, {});
    // The fade-out runs on its own without being awaited, so swinging comes back while the white
    // is still clearing.
    PickaxeScript::ShouldTrackSwinging = true;
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(kDimmed, 1.0f, true);
}
