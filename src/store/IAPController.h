#pragma once
// The store's product catalogue and purchases. Not built yet: of it there is only the player's
// subscriber state, which the purchase flow will set when a subscription is granted; until then
// nobody is a subscriber.
#include "engine/Delegate.h"

class IAPController {
public:
    // A subscription runs now.
    static inline bool subscribedNow = false;
    // Raised whenever the subscriber state changes.
    static inline engine::Event<> SubscriberStatusChanged{};
};
