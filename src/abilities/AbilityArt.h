#pragma once
// The abilities' icons in the placeholder art, at the paths the abilities name:
//   Textures/Abilities/icons/<ability>          the ability's letters on its rarity's colour
//                                               (the anvil strike's is "Anvil")
//   Textures/Abilities/icons/Bucket-<liquid>    the bucket holding water, lava or radiation waste
//   Textures/Abilities/icons/EmptySlot          an empty slot of the HUD
// Any other path under the folder stays absent.
#include <optional>
#include <string>
#include <string_view>

#include "abilities/Rarity.h"

class AbilityArt {
public:
    static constexpr const char* kFolder = "Textures/Abilities/icons/";
    static constexpr const char* kEmptySlot = "Textures/Abilities/icons/EmptySlot";

    struct Look {
        std::string_view letters;
        Rarity rarity;
    };
    // The look of an icon name (the path after kFolder), when it names one.
    static std::optional<Look> LookOf(std::string_view name);

    static void Register();
};
