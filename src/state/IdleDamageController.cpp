/*
 * Keeps the idle hit damage as one value that the getter loads and the setter stores; the test
 * reset puts it back to 0, and the cap table holds no entries.
 */
#include "state/IdleDamageController.h"

const std::map<Biomes, double>& IdleDamageController::BiomePPSCalculatedCaps() {
    static const std::map<Biomes, double> caps;
    return caps;
}

double IdleDamageController::currentIdleHitDamage() { return currentIdleHitDamage_.load(); }
void IdleDamageController::currentIdleHitDamage(double value) { currentIdleHitDamage_.store(value); }

void IdleDamageController::RecalcIdleDamage() {}

double IdleDamageController::CorePPSForBiome(Biomes, bool) { return 0.0; }

void IdleDamageController::ResetForTests() { currentIdleHitDamage_.store(0.0); }
