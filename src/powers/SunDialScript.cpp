/*
 * Adds fire to the tap-spun dial: rising above kFireSpeed plays the sound once and lights it, and
 * dropping back to that speed puts it out.
 */
#include "powers/SunDialScript.h"

#include "core/AudioManager.h"

void SunDialScript::Start() {
    TapSpunDial::Start();
    // Comes after the base's Start, so a listener that starts the spin at once finds the sound
    // source ready.
    OnStart.Invoke();
}

void SunDialScript::OnSpeedChanged() {
    if (cycleSpeed > kFireSpeed) {
        if (isOnFire) return;
        isOnFire = true;
        AudioManager::Play(FireCatchOn);
        if (fireParticleSystem) fireParticleSystem->emit = true;
        return;
    }
    isOnFire = false;
    if (fireParticleSystem) fireParticleSystem->emit = false;
}
