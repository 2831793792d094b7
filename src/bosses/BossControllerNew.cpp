#include "bosses/BossControllerNew.h"

#include "core/StandInCalls.h"

void BossControllerNew::UpdateTimerFromResume(engine::DateTime /*lastResume*/) {
    TW_STAND_IN("BossControllerNew.UpdateTimerFromResume");
}

const BossData& BossControllerNew::GetBossData(BossType boss) {
    TW_STAND_IN("BossControllerNew.GetBossData");
    return bossData[boss];
}

void BossControllerNew::UpdateBossList() { TW_STAND_IN("BossControllerNew.UpdateBossList"); }
