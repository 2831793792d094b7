#pragma once
// The subscription. Partly built: the subscriber state that the save carries and the time of the
// next daily runic refill; the refill itself and its screens arrive with the subscription.
#include <string>

#include "engine/DateTime.h"

class EliteSubController {
public:
    static inline bool previousSubscriber = false;  // has ever been a subscriber
    static inline bool isSubscriber = false;
    static inline engine::DateTime subStartDate{};
    static inline engine::DateTime subEndDate{};
    static inline engine::DateTime lastDrawDate{};  // last subscriber reward draw
    // The subscriber state the video rewards read: subscribed now, or at the last save.
    static bool SubscriberState();
    static void SetupFromSave(engine::DateTime lastDraw) { lastDrawDate = lastDraw; }
    // The next local noon at which a refill is counted: today's, or tomorrow's once it is past
    // 10 o'clock (local time on the server's clock, the device's while none is known).
    static engine::DateTime GetNextDripTime();
    // A community link code ("!link <backend id> <new id>", "!discord_link ..." for the chat),
    // registered with the backend and put on the clipboard. Logged out: "" (and, unless this is
    // the retry, a forced login that runs it again).
    static std::string GenerateDiscordLink(bool chatLink, bool retry);
    static void ResetForTests() {
        previousSubscriber = isSubscriber = false;
        subStartDate = subEndDate = lastDrawDate = {};
    }
};
