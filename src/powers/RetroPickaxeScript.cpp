/*
 * Ties sounds and a camera effect to the Retro pickaxe's power. RetroPickaxeScript creates the
 * effect object in Start and destroys it in its own OnDestroy, while RetroCameraLook listens to
 * the same power event by itself and switches the overlay.
 */
#include "powers/RetroPickaxeScript.h"

#include "core/AudioManager.h"
#include "engine/Resources.h"
#include "engine/ScreenOverlay.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

void RetroPickaxeScript::Start() {
    if (RetroCameraEffect) RetroCameraEffectInstance = engine::Object::Instantiate(*RetroCameraEffect);
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &RetroPickaxeScript::CheckPowerEvent));
}

void RetroPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &RetroPickaxeScript::CheckPowerEvent));
    if (RetroCameraEffectInstance) engine::Object::Destroy(RetroCameraEffectInstance.get());
}

void RetroPickaxeScript::CheckPowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartCoroutine(startEffect());
    else if (state == PPC::PowerState::End) AudioManager::Play(endEffectClip);
}

engine::Routine RetroPickaxeScript::startEffect() {
    co_await engine::WaitForSeconds{kMusicDelay};
    AudioManager::Play(startMusic);
}

void RetroCameraLook::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &RetroCameraLook::CheckPowerEvent));
    // A state sent out before this object subscribed is not repeated, so the current one is
    // applied by hand; otherwise the overlay would keep its initial setting until the next change.
    CheckPowerEvent(PPC::CurrentPowerState());
}

void RetroCameraLook::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &RetroCameraLook::CheckPowerEvent));
}

// The event carries only a state, so the active pickaxe is checked as well: Active with another
// pickaxe in hand turns the overlay off.
void RetroCameraLook::CheckPowerEvent(PPC::PowerState state) {
    if (engine::ScreenOverlay* overlay = look.get())
        overlay->set_enabled(state == PPC::PowerState::Active && PickaxeController::ActivePickaxe == Pickaxe::Retro);
}
