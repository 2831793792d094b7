#include "bosses/BossControllerNew.h"

#include "core/StandInCalls.h"

void BossControllerNew::UpdateTimerFromResume(engine::DateTime /*lastResume*/) {
    TW_STAND_IN("BossControllerNew.UpdateTimerFromResume");
}
