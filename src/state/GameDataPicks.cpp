// Picks earned and spent. The lifetime record counts every pick earned.
#include <string>

#include "engine/Log.h"
#include "progression/RecordsController.h"
#include "state/GameData.h"

void GameData::EarnPicks(double newPicks) {
    if (!(newPicks > 0)) return;  // zero, negative and NaN change nothing
    currentPicks += newPicks;
    RecordsController::AddToRecord(Record::LifetimePicks, newPicks);
}

void GameData::SpendPicks(double cost) {
    // A price below 0 (or none at all) would pay the player instead.
    if (!(cost >= 0)) {
        engine::Debug::LogError("Picks: a spend of " + std::to_string(cost) + " picks is refused");
        return;
    }
    currentPicks -= cost;
}
