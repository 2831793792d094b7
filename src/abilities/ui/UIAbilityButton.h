#pragma once
// One ability slot button of the HUD strip: a tap fires the ability of its slot (or, on an empty
// slot, offers the equip menu and the chests); it shows the ability's icon, the stack counters of
// a stackable ability, the lock and empty marks and the slot's cooldown view, and floats a
// cooldown cut or a refused activation over itself.
//
// Main thread. While enabled it listens to the slot changes and to its ability's events; the
// ability is the slot's entry, read afresh each time.
#include <cstdint>
#include <string>

#include "abilities/Ability.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class UIAbilityCooldownView;

class UIAbilityButton : public engine::Component {
public:
    static constexpr const char* kEmptyTitle = "UI_POPUP/ABILITY_EMPTY_TITLE";
    static constexpr const char* kEmptyBody = "UI_POPUP/ABILITY_EMPTY_BODY";
    static constexpr const char* kEmptyEquip = "UI_POPUP/ABILITY_EMPTY_EQUIP";
    static constexpr const char* kEmptyChest = "UI_POPUP/ABILITY_EMPTY_CHEST";
    static constexpr float kLabelSeconds = 2.0f;  // how long a floating label shows

    // ---- given with the template ----
    int32_t abilityIndex = 0;  // the slot, 0..4
    engine::Handle<engine::GameObject> stackRoot;  // "+" and 1..99 stacks
    engine::Handle<engine::Text> stackableText;
    engine::Handle<engine::GameObject> topStackRoot;  // from 100 stacks up
    engine::Handle<engine::Text> topStackableText;
    engine::Handle<engine::GameObject> lockRoot, emptyRoot, activeRoot;
    engine::Handle<engine::Image> abilityIcon;
    std::string emptyIcon;
    engine::Handle<UIAbilityCooldownView> cooldownView;
    // Switched by the Buffer and the Reload, the frost aura and the gauntlet.
    engine::Handle<engine::GameObject> BuffParticleEffect, ReloadParticleEffect, BuffUsedEffect;

    // The ability in this button's slot, or null.
    Ability* CurrentAbility() const;

    // The tap.
    void Activate();
    void ShowLockedOrEmpty();
    void UpdateIcon();
    void UpdateStacksView();

    // ---- handlers ----
    void OnAbilityChange(Ability* oldAbility, Ability* newAbility);
    void CheckChangedState(Ability::AbilityState oldState, Ability::AbilityState newState);
    void CurrentAbility_UpdateAbilityIcon();
    void OnStackableLevelChange(int32_t oldLevel, int32_t newLevel);
    void OnAbilityCooldownReduced(int32_t seconds);
    void OnAbilityActivateFail(const std::string& term);

    // The big counter's resting scale for a stack: 1, growing past 100 stacks to 2 at 1000.
    static float TopStackScale(int32_t stacks);

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    // Moves the ability subscriptions to `ability` (null: drops them).
    void ListenTo(Ability* ability);
    void Float(const std::string& text, float x);
    static void Pulse(engine::GameObject* root, float rest);

    Ability* listened_ = nullptr;
};
