#pragma once
// The abilities' icons in the placeholder art, at the paths the abilities name:
//   Textures/Abilities/icons/<ability>          the ability's object on its rarity's colour
//                                               (the anvil strike's is "Anvil")
//   Textures/Abilities/icons/Bucket-<liquid>    the bucket holding water, lava or radiation waste
//   Textures/Abilities/icons/EmptySlot          an empty slot of the HUD
//   Textures/Abilities/Objects/<object>         what an ability puts on the field: TNT and its
//                                               spark, the snowball, the anvil, the drill and its
//                                               cog, the potato, baked potato and bed, the potions'
//                                               bottles (by the ability's name) and the empty one
// Any other path under the folder stays absent.
#include <optional>
#include <string>
#include <string_view>

#include "abilities/Rarity.h"

class AbilityArt {
public:
    static constexpr const char* kFolder = "Textures/Abilities/icons/";
    static constexpr const char* kEmptySlot = "Textures/Abilities/icons/EmptySlot";
    static constexpr const char* kObjectFolder = "Textures/Abilities/Objects/";
    static std::string ObjectPath(std::string_view object);

    struct Look {
        Rarity rarity;
    };
    // The look of an icon name (the path after kFolder), when it names one.
    static std::optional<Look> LookOf(std::string_view name);

    static void Register();
};
