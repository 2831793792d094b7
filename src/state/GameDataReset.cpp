// Back to a new game. Not built yet: the full reset of every feature's state comes with the
// player state's reset; until then the progress arrays, the picks, the three special currencies,
// the lifetime records, the prestige level, the favourite pickaxes, the power's cooldown, the
// equipped pickaxe (Wood) and the abilities go back to a new player's.
#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "core/StandInCalls.h"
#include "items/ArtifactDust.h"
#include "items/EnderPearls.h"
#include "items/RunicDust.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "state/GameData.h"

void GameData::resetData() {
    TW_STAND_IN("GameData.resetData");
    SetGameDataToBlank();
    currentPicks = 0.0;
    RunicDust::Reset();
    EnderPearls::Reset();
    ArtifactDust::Reset();
    RecordsController::ResetFreshData();
    PrestigeController::Level = 0;
    PickaxeController::PickaxesFavorited.clear();
    PickaxePowerController::CurrentCooldown = 0.0f;
    PickaxeController::setActivePickaxe(Pickaxe::Wood);
    for (Ability* a : AbilityController::AbilitiesEquipped) {
        if (!a) continue;
        a->SetLevel(0);
        a->SetCoolDown(0);
    }
    AbilityController::ResetAll();
}
