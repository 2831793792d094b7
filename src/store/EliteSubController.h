#pragma once
// The subscription and the subscriber's runic refill. The store keeps the subscriber state here
// (a subscription runs now, had one before, the start and end of the current or last period,
// all saved); a granted subscription product starts or extends a period, and a period that has
// ended is noticed when the store or the subscriber's screens look (SetupSubscriptionState).
//
// The refill: one drip of runic for every local noon that passes while a subscription runs, held
// until collected on the VIP screen, up to a cap. The queue is not stored: it is worked out from
// the last collection, the subscriber state and the clocks whenever it is asked for, counting
// noons in local time (the engine clock's zone offset) on the server's clock. Main thread only.
#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "store/IAP.h"

class EliteSubController {
public:
    static inline bool previousSubscriber = false;  // has ever been a subscriber
    static inline bool isSubscriber = false;        // a subscription runs now
    static inline engine::DateTime subStartDate{};
    static inline engine::DateTime subEndDate{};
    // The subscriber state the video rewards read: subscribed now, or at the last save.
    static bool SubscriberState();
    // The last collection of the refill (saved); the smallest date, "never", until the first.
    static inline engine::DateTime LastCollectDate{};
    static void SetupFromSave(engine::DateTime lastCollect) { LastCollectDate = lastCollect; }
    static bool NeverCollected() { return LastCollectDate.Ticks() == engine::DateTime::MinTicks; }

    // ---- the subscriber state ----
    // A granted subscription product: starts a period now, or extends the one running by another
    // month (a year for the annual one).
    static void GrantSubscriptionPeriod(IAP product);
    // Sets "runs now" (the store's flag too), raising the status event when it changed.
    static void SetSubscribed(bool now);
    // After a load: the store's flag follows the saved one, unless the period has ended since.
    static void SetupSubscriptionState();
    // A running period whose end has passed ends the subscription. A period of unknown end is
    // left as it is.
    static void CheckSubscriptionEnd();

    // ---- the refill ----
    // The first noon counted (12:00 local of the window's first day, the next day's when the
    // window starts at 11:00 or later) and, in dripEnd, the end of the window: now while a
    // subscription runs, the end of the last period for a former subscriber, "never" for a player
    // who never subscribed.
    static engine::DateTime GetLastRunicNoon(engine::DateTime& dripEnd);
    // Runic waiting to be collected: a drip for every noon strictly passed in the window (at
    // least one for a subscriber who never collected), up to the cap; 0 for a player who never
    // subscribed.
    static int32_t GetRunicInQueue();
    // Pays the queue and notes the time, saving at once; the runic paid. Nothing (0) within five
    // minutes of the last collection, and nothing while the server's time is not known.
    static int32_t CollectRunicInQueue();
    // The next local noon at which a refill is counted: today's, or tomorrow's once it is past
    // 10 o'clock (local time on the server's clock, the device's while none is known).
    static engine::DateTime GetNextDripTime();
    // Local time now on the server's clock, the device's while none is known.
    static engine::DateTime LocalNow();

    // A community link code ("!link <backend id> <new id>", "!discord_link ..." for the chat),
    // registered with the backend and put on the clipboard. Logged out: "" (and, unless this is
    // the retry, a forced login that runs it again).
    static std::string GenerateDiscordLink(bool chatLink, bool retry);

    static void ResetForTests() {
        previousSubscriber = isSubscriber = false;
        subStartDate = subEndDate = LastCollectDate = {};
    }
};
