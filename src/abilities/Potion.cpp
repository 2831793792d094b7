/*
 * IntroAnimationComplete runs DrinkPotion, which plays the sound and starts ThrowPotion; that
 * coroutine waits, swaps whichever of the two bottles are set and schedules the object's
 * destruction.
 */
#include "abilities/Potion.h"

#include "core/AudioManager.h"

void Potion::IntroAnimationComplete() { DrinkPotion(); }

void Potion::DrinkPotion() {
    if (InitialDrinkSound) AudioManager::Play(InitialDrinkSound, 0.3f);
    StartCoroutine(ThrowPotion());
}

engine::Routine Potion::ThrowPotion() {
    co_await engine::WaitForSeconds{1.0f};
    AudioManager::Play(ResourceManager::AudioLabel::CritActivate, 0.25f);
    if (EmptyBottle) EmptyBottle->SetActive(true);
    if (FullBottle) FullBottle->SetActive(false);
    engine::Object::Destroy(gameObject(), 5.0f);
}
