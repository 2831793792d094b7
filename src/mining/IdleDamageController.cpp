/*
 * Turns the player's gear and biome items into the passive hit on the current block. The first
 * call of the getter, the setter or the recalculation passes through EnsureStarted, which builds
 * the reference caps, subscribes to prestiges and biome changes and computes a first hit. A
 * recalculation sums the player's picks per second, divides them by the reference and stores the
 * result in an atomic that the getter loads.
 */
#include "mining/IdleDamageController.h"

#include <algorithm>

#include "engine/Enum.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "mining/BiomeController.h"
#include "progression/PrestigeController.h"
#include "state/GameDataItems.h"
#include "state/GameDataTypes.h"

namespace {
int32_t LevelAtIdleDamageController(const GameData::IntArray& levels, std::size_t i) { return i < levels.size() ? levels[i] : 0; }
} // namespace

const std::map<Biomes, double>& IdleDamageController::BiomePPSCalculatedCaps() {
    // Computed once, from the gear tables as they are at first use.
    if (!caps_) {
        std::map<Biomes, double> m;
        for (Biomes b : engine::EnumValues<Biomes>()) {
            if (BiomeController::IsBiomeSpecialNonCannon(b)) continue;
            const double cap = CorePPSForBiome(b, false);
            // A biome whose reference comes to 0 gets no entry, and RecalcIdleDamage reads a
            // missing entry as 0.
            if (cap > 0) m[b] = cap;
        }
        caps_ = std::move(m);
    }
    return *caps_;
}

void IdleDamageController::EnsureStarted() {
    if (started_) return;
    // The flag goes up before the work because RecalcIdleDamage calls back into this method; set
    // afterwards, the two would recurse without end.
    started_ = true;
    BiomePPSCalculatedCaps();
    // A special biome deals no passive damage, and every biome has its own reference, so the
    // damage must follow each switch (an unlock switches too) and each prestige.
    PrestigeController::PrestigeEvent.AddUnique(&IdleDamageController::RecalcIdleDamage);
    BiomeController::BiomeChange.AddUnique(&IdleDamageController::RecalcIdleDamage);
    RecalcIdleDamage();
}

double IdleDamageController::currentIdleHitDamage() {
    EnsureStarted();
    return currentIdleHitDamage_.load();
}

void IdleDamageController::currentIdleHitDamage(double value) {
    // Starting comes before the store: the first start recalculates the damage, and run later it
    // would overwrite the value given here.
    EnsureStarted();
    currentIdleHitDamage_.store(value);
}

double IdleDamageController::CorePPSForBiome(Biomes biome, bool UseActualUnlocks) {
    double sum = 0.0;
    const auto& reference = PPSGear::biomeMaps();
    // A negative biome takes entry 0 and one past the table's end takes the last entry.
    const auto b = static_cast<std::size_t>(std::max(0, static_cast<int32_t>(biome)));
    const int32_t referenceLevel = reference.empty() ? 0 : reference[std::min(b, reference.size() - 1)];
    for (PPSEquipment e : engine::EnumValues<PPSEquipment>()) {
        const int32_t level =
            UseActualUnlocks ? LevelAtIdleDamageController(GameData::ppsEquipmentLevels, static_cast<std::size_t>(e)) : referenceLevel;
        sum += PPSGear::GetPPSrateForItem(e, level);
    }
    for (int32_t b2 = 0; b2 <= static_cast<int32_t>(biome); ++b2) {
        // Items add up over the biomes from 0 to this one, but the walk ends at the first special
        // biome, so regular biomes numbered above it add no items.
        if (BiomeController::IsBiomeSpecialNonCannon(static_cast<Biomes>(b2))) break;
        for (int32_t item : PPSBiomeItems::GetIntIndexesForBiome(static_cast<Biomes>(b2))) {
            const int32_t level = UseActualUnlocks ? LevelAtIdleDamageController(GameData::biomeItems, static_cast<std::size_t>(item)) : 1;
            sum += PPSBiomeItems::GetPPSrateForItem(static_cast<BiomeItem>(item), level);
        }
    }
    return sum;
}

void IdleDamageController::RecalcIdleDamage() {
    EnsureStarted();
    const Biome& biome = BiomeController::CurrentBiome();
    if (BiomeController::IsBiomeSpecialNonCannon(biome.biomeLocation)) {
        currentIdleHitDamage(0.0);
        return;
    }
    const auto& caps = BiomePPSCalculatedCaps();
    auto capOf = [&](Biomes b) {
        auto it = caps.find(b);
        return it == caps.end() ? 0.0 : it->second;
    };
    // With a TheEnd cap of 100, prestige level 2 and a biome cap of 50 the reference is 250. A
    // core of 125 is then half strength, and an average block health of 1000 gives a hit of 0.04 *
    // 1000 * 0.5 = 20.
    const double reference = capOf(Biomes::TheEnd) * PrestigeController::Level + capOf(biome.biomeLocation);
    const double core = CorePPSForBiome(biome.biomeLocation, true);
    // A biome without a reference gives full strength to any gear at all.
    const double strength = reference > 0 ? std::min(1.0, core / reference) : (core > 0 ? 1.0 : 0.0);
    currentIdleHitDamage(HIT_PERCENT_OF_AVG * biome.AverageBlockHealth * strength);
}

void IdleDamageController::ResetForTests() {
    PrestigeController::PrestigeEvent.Remove(&IdleDamageController::RecalcIdleDamage);
    BiomeController::BiomeChange.Remove(&IdleDamageController::RecalcIdleDamage);
    started_ = false;
    // This destroys the map, so a reference taken earlier from BiomePPSCalculatedCaps must not be
    // used afterwards.
    caps_.reset();
    currentIdleHitDamage_.store(0.0);
}
