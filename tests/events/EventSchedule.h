#pragma once
// A schedule of event runs around the manual clock's now, as the server sends it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "events/EventController.h"
#include "state/GameDataEvents.h"

namespace tw::test {

struct EventRun {
    std::string name;
    int64_t start, end;  // seconds from now
    int32_t monthYear = 1;
};

inline int64_t Now() { return EventController::NowUnix(); }

inline std::string ScheduleText(const std::vector<EventRun>& runs) {
    const int64_t now = Now();
    EventPayloadBundle bundle;
    for (const EventRun& r : runs) bundle.eventPayloadList.push_back({r.name, r.monthYear, now + r.start, now + r.end});
    return bundle.ToJson();
}

// Stores the schedule and reads it, as the start-up check does.
inline void Process(const std::vector<EventRun>& runs) {
    GameData::specialEventPayload = ScheduleText(runs);
    EventController::ProcessEventPayload();
}

} // namespace tw::test
