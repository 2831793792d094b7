/*
 * Turns an ability's level row into player stat modifiers, takes them off again, and runs timed
 * scene effects. ApplyBoosts and RemoveBoosts meet through the ability's CurrentAbility, so both
 * need the same boost list. FlashReloadParticles leans on Later to switch its sparkle off.
 */
#include "abilities/AbilityEffects.h"

#include "abilities/Ability.h"
#include "abilities/ui/UIAbilityButton.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "core/GameLogic.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "state/StatController.h"

namespace ability_effects {

void ApplyBoosts(const Ability& ability, std::span<const StatBoost> boosts) {
    const AbilityLevelStruct row = ability.GetAbilityStatsForCurrentLevel();
    for (const StatBoost& b : boosts) {
        // A stat absent from the row is skipped, so it gets no modifier rather than a zero one.
        auto it = row.AbilityStat.find(b.from);
        if (it != row.AbilityStat.end()) StatController::UpdatePlayerStat(b.to, ability.CurrentAbility, it->second);
    }
}

void RemoveBoosts(const Ability& ability, std::span<const StatBoost> boosts) {
    // The row isn't consulted, so removal doesn't depend on the level still being the one that was
    // applied.
    for (const StatBoost& b : boosts) StatController::RemoveStatModifier(b.to, ability.CurrentAbility);
}

engine::GameObject* Spawn(const std::string& path, float seconds) {
    auto tmpl = engine::Resources::Load<engine::Template>(path);
    if (!tmpl) return nullptr;
    engine::GameObject* go = engine::GameObject::Instantiate(*tmpl);
    if (seconds > 0) engine::Object::Destroy(go, seconds);
    return go;
}

void Later(float seconds, std::function<void()> action) {
    if (GameLogic* root = GameLogic::Instance())
        root->StartCoroutineWithDelay(std::move(action), seconds);
    else
        action();
}

void FlashReloadParticles(int32_t slot) {
    UIAbilityScreen* strip = UIAbilityScreen::Instance();
    if (!strip || slot < 0 || slot >= static_cast<int32_t>(strip->abilitybuttons.size())) return;
    UIAbilityButton* button = strip->abilitybuttons[static_cast<size_t>(slot)].get();
    if (!button || !button->ReloadParticleEffect) return;
    engine::Handle<engine::GameObject> sparkle = button->ReloadParticleEffect;
    sparkle->SetActive(true);
    // The button may go within the five seconds, so the handle is tested again before use.
    Later(5.0f, [sparkle] {
        if (sparkle) sparkle->SetActive(false);
    });
}

} // namespace ability_effects
