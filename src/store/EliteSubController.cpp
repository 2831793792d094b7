#include "store/EliteSubController.h"

#include "backend/PFServerTime.h"
#include "engine/Clock.h"

engine::DateTime EliteSubController::GetNextDripTime() {
    const engine::DateTime now = PFServerTime::TimeInitalized ? PFServerTime::CurrentEstimatedServerDateTime().ToLocalTime()
                                                              : engine::Clock::LocalNow();
    const engine::DateTime day = now.Hour() > 10 ? now.Date().AddDays(1) : now.Date();
    return day.AddHours(12);
}
