#include "bosses/BossControllerNew.h"

#include "core/StandInCalls.h"

void BossControllerNew::UpdateTimerFromResume(engine::DateTime /*lastResume*/) {
    StandInCalls::Record("BossControllerNew.UpdateTimerFromResume");
}
