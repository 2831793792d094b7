#include "progression/TrophyController.h"

#include <algorithm>

#include "bosses/BossData.h"
#include "core/GameLogic.h"
#include "core/StandInCalls.h"
#include "progression/RecordsController.h"

size_t TrophyData::CurrentIndex() const {
    const int32_t wins = RecordsController::GetIntRecord(TrophyRecord);
    size_t i = 0;
    while (i + 1 < Levels.size() && Levels[i + 1].WinRequirement <= wins) ++i;
    return i;
}

const TrophyLevelData* TrophyData::CurrentTrophyLevelData() const { return Levels.empty() ? nullptr : &Levels[CurrentIndex()]; }

const TrophyLevelData* TrophyData::NextLevelTrophyData() const {
    if (Levels.empty()) return nullptr;
    return &Levels[std::min(CurrentIndex() + 1, Levels.size() - 1)];
}

bool TrophyData::IsTrophyMaxed() const { return !Levels.empty() && CurrentIndex() + 1 == Levels.size(); }

std::string TrophyData::CurrentTrophySprite() const {
    const TrophyLevelData* level = CurrentTrophyLevelData();
    return level ? level->TrophyIcon : std::string();
}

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
