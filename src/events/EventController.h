#pragma once
// The seasonal event in play. Starting and ending events from the server's list comes with the
// events themselves; until then no event runs unless something sets one, and the expiry check
// is only noted.
#include <memory>

#include "engine/Delegate.h"
#include "events/SpecialEvent.h"

namespace engine {
class Sprite;
}

class EventController {
public:
    static inline SpecialEvent ACTIVE_SEASON = SpecialEvent::None;
    // The running event's picture (none while no event runs).
    static inline std::shared_ptr<engine::Sprite> ActiveSeasonImage{};
    // Raised each time the event state is looked at again, after ACTIVE_SEASON is set.
    static inline engine::Event<> OnSpecialEventUpdate{};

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
