/*
 * Plays the flash once from Start and runs CallBack right after the fade is started, without
 * waiting for it to end.
 */
#include "abilities/TeleportEffect.h"

#include "core/AudioManager.h"
#include "fx/FadeGUI.h"

void TeleportEffect::Start() {
    if (TeleportSparkleEffect) TeleportSparkleEffect->SetActive(true);
    FadeScreenToWhite();
}

void TeleportEffect::FadeScreenToWhite() {
    if (TeleportSoundEffect) AudioManager::Play(TeleportSoundEffect, 0.0f);
    // The two times add up to 1.0 s, the same as TeleportAbility::kSwitchDelay.
    FadeGUI::FadeInWithHold(0.25f, 0.75f, engine::Color::White());
    if (CallBack) CallBack();
}
