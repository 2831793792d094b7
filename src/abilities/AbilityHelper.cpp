/*
 * Acts on a randomly picked equipped ability, either shortening its cooldown or clearing it and
 * firing the ability. Both operations work from AbilityController's equipped slots and pass the
 * slot number to FlashReloadEffect, which finds the button through ButtonOf. A missing strip or
 * button costs only the light; the cooldown change still happens.
 */
#include "abilities/AbilityHelper.h"

#include <vector>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/ui/UIAbilityButton.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "core/GameLogic.h"
#include "engine/Random.h"

namespace {
UIAbilityButton* ButtonOf(int32_t slot) {
    UIAbilityScreen* strip = UIAbilityScreen::Instance();
    if (!strip || slot < 0 || slot >= AbilityController::MAX_ABILITY_SLOTS) return nullptr;
    return strip->abilitybuttons[static_cast<size_t>(slot)].get();
}
} // namespace

void AbilityHelper::FlashReloadEffect(int32_t slot) {
    UIAbilityButton* button = ButtonOf(slot);
    engine::GameObject* effect = button ? button->ReloadParticleEffect.get() : nullptr;
    if (!effect) return;
    effect->SetActive(false);  // off and on again, so that it starts over
    effect->SetActive(true);
    if (GameLogic* root = GameLogic::Instance())
        root->StartCoroutineWithDelay(
            [h = engine::Handle<engine::GameObject>(effect)] {
                if (engine::GameObject* go = h.get()) go->SetActive(false);
            },
            kEffectSeconds);
}

void AbilityHelper::ReduceRandomAbilityCooldown(int32_t seconds) {
    if (!AbilityController::AnyAbilityOnCooldown()) return;
    const int32_t slot = AbilityController::GetRandomAbilityOnCooldown();
    // A negative slot means no pick, and must be caught before the cast to size_t below.
    if (slot < 0) return;
    FlashReloadEffect(slot);
    if (Ability* a = AbilityController::AbilitiesEquipped[static_cast<size_t>(slot)]) a->ReduceCoolDownBySeconds(seconds);
}

void AbilityHelper::RemoveCooldownAndActivateRandomAbility() {
    // Collected per slot, so an ability held in two slots appears twice and is twice as likely to
    // be drawn.
    std::vector<Ability*> owned;
    for (Ability* a : AbilityController::AbilitiesEquipped)
        if (a && a->IsUnlocked()) owned.push_back(a);
    if (owned.empty()) return;
    // The index must stay below the size: with three entries the call passes 0 and 3, and may
    // yield 0, 1 or 2.
    Ability* chosen = owned[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(owned.size())))];
    int32_t slot = -1;
    for (int32_t i = 0; i < AbilityController::MAX_ABILITY_SLOTS; ++i)
        if (AbilityController::AbilitiesEquipped[static_cast<size_t>(i)] == chosen) slot = i;  // the last that holds it
    // Cleared before the activation below, which would otherwise meet an ability still cooling
    // down.
    chosen->CoolDown = 0;
    chosen->SetCoolDown(0);
    FlashReloadEffect(slot);
    // The same road as a tap; without the strip, straight to the controller.
    if (UIAbilityButton* button = ButtonOf(slot)) button->Activate();
    else AbilityController::ActivateAbility(slot);
}
