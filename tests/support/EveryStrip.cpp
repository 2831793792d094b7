/*
 * Sets up the state through a direct biome unlock, a boss win in the records and timed status
 * effects, then hands out abilities by the debug commands and stops at the first one refused.
 */
#include "support/EveryStrip.h"

#include "abilities/AbilityController.h"
#include "abilities/StatusEffectController.h"
#include "debug/AbilityCommands.h"
#include "mining/BiomeController.h"
#include "progression/RecordsController.h"
#include "state/GameDataBiomes.h"

namespace tw::test {

bool ShowEveryStrip() {
    GameData::biomesUnlocked[1] = true;  // past the first biome: boosts, bosses and events show
    // The unlock above is a plain array write, so the event is raised here by hand.
    BiomeController::BiomeChange.Invoke();
    RecordsController::IncrementRecord(Record::BossWins);
    for (StatusSource s : {StatusSource::BossPPSBoost, StatusSource::PotOfGoldLuck, StatusSource::CloverLucky})
        StatusEffectController::SetStatusEffect(s, 600, false);
    for (AbilityType t : {AbilityType::PotionOfStrength, AbilityType::FrostAura, AbilityType::Drill})
        if (!AbilityCommands::Give(t, 1) || !AbilityCommands::Equip(t)) return false;
    return true;
}

} // namespace tw::test
