#pragma once
// The seasonal event in play. Starting and ending events from the server's list comes with the
// events themselves; until then no event runs unless something sets one, and the expiry check
// is only noted.
#include "events/SpecialEvent.h"

class EventController {
public:
    static inline SpecialEvent ACTIVE_SEASON = SpecialEvent::None;

    // Ends an active event that has no seconds left, so that the next one may start.
    static void EventExpireCheck();
    // Sets up the event of GameData::specialEventPayload (the server's list) for the server's
    // time. Not built yet: the payload stays in GameData for the events to read.
    static void ProcessEventPayload();
    // No event runs any more (a new game).
    static void ResetEventData();
    // Shows the running event's information popup when it is due; false when it did not show
    // (the first tutorials not done, no event, or its popup already seen).
    static bool CheckToAutoshowCurrentEventPopup();
};
