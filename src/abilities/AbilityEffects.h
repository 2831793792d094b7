#pragma once
// What the stat abilities share: their row's values applied as stat modifiers under the ability's
// own origin and taken off again, effect templates made for a span of game time, and actions after
// a delay on the game's root object. Main thread.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "abilities/AbilityStatType.h"
#include "state/Stat.h"

class Ability;
namespace engine {
class GameObject;
}

namespace ability_effects {

// One value of the level row and the player stat it feeds.
struct StatBoost {
    AbilityStatType from;
    Stat to;
};

// The row of the ability's calculated level, each value that the row holds as a modifier of its stat.
void ApplyBoosts(const Ability& ability, std::span<const StatBoost> boosts);
void RemoveBoosts(const Ability& ability, std::span<const StatBoost> boosts);
// A copy of the template; null when no such template is registered. With seconds above 0 it
// goes after that much game time.
engine::GameObject* Spawn(const std::string& path, float seconds = 0);
// After `seconds` of game time on the root object, or at once without one (a bare test world).
void Later(float seconds, std::function<void()> action);
// The reload sparkle on a HUD slot's button for 5 s of game time.
void FlashReloadParticles(int32_t slot);

} // namespace ability_effects
