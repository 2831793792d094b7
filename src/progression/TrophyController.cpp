#include "progression/TrophyController.h"

#include "bosses/BossData.h"
#include "core/GameLogic.h"
#include "core/StandInCalls.h"
#include "progression/RecordsController.h"

const TrophyData* TrophyController::FindTrophy(TrophyType trophy) {
    const auto it = TrophyDataCollection.find(trophy);
    return it == TrophyDataCollection.end() ? nullptr : &it->second;
}

void TrophyController::BossWinCompleted(const BossData& bData) {
    TW_STAND_IN("TrophyController.BossWinCompleted", std::string(engine::EnumName(bData.BossType)));
    const Record record = bData.BossRecord;
    if (GameLogic* host = GameLogic::Instance())
        host->StartCoroutineWithDelay([record] { RecordsController::IncrementRecord(record); }, 1.0f);
    else
        RecordsController::IncrementRecord(record);
}
