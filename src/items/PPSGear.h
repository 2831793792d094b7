#pragma once
// The armour and weapon gear catalogue; so far only the level limit that prestige opens.
#include <cstdint>
#include <vector>

#include "items/PPSEquipment.h"

class PPSGear {
public:
    // Levels per gear tier.
    static constexpr int32_t maxPPSTierLevel = 34;

    // The highest level an item can reach: one tier per prestige level plus one, the same for
    // every item (34 at prestige 0, 68 at prestige 1).
    static int32_t FinalLevelForItem(PPSEquipment itemType);

    // Indices below this are armour, the rest weapons.
    static constexpr int32_t PPSArmorWeaponSplit = 4;
    // Picks per second of an item at a level; 0 below level 1 (PPSGearRates.cpp).
    static float GetPPSrateForItem(PPSEquipment item, int32_t level);
    // The reference gear level of each biome, by biome value.
    static const std::vector<int32_t>& biomeMaps();
};
