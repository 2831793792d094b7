#pragma once
// The passive damage the current block takes four times a second, and that decides what is
// collected while the game is closed: a share of the biome's average block health, scaled by how
// far the player's own gear and biome items have come against a reference for that biome.
// The first use computes the references and subscribes the recalculation to every biome change
// and prestige, so the passive hit never keeps the strength of the biome it was computed for.
#include <atomic>
#include <map>
#include <optional>

#include "mining/Biomes.h"

class IdleDamageController {
public:
    static constexpr double HIT_PERCENT_OF_AVG = 0.04;

    // The reference picks per second of each regular biome, computed once on first use.
    static const std::map<Biomes, double>& BiomePPSCalculatedCaps();

    static double currentIdleHitDamage();
    static void currentIdleHitDamage(double value);

    // Main thread only: it reads the player's gear and the biome in play. The offline block count
    // recalculates here before it starts and hands the value to its worker in a snapshot.
    static void RecalcIdleDamage();
    // Gear and biome-item picks per second up to the biome; the reference levels when
    // UseActualUnlocks is false.
    static double CorePPSForBiome(Biomes biome, bool UseActualUnlocks);

    // Forgets the first use (its subscriptions and the reference caps), the damage back to 0.
    static void ResetForTests();

private:
    static void EnsureStarted();
    static inline bool started_ = false;
    static inline std::optional<std::map<Biomes, double>> caps_{};
    static inline std::atomic<double> currentIdleHitDamage_{0.0};
};
