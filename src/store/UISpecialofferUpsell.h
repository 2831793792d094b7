#pragma once
// The special offer's upsell screen. Not built yet (a stand-in): showing it is only noted.
#include "core/StandInCalls.h"

class UISpecialofferUpsell {
public:
    // Shows the upsell unless the special offer has been bought.
    static void ShowOffer() { TW_STAND_IN("UISpecialofferUpsell.ShowOffer"); }
};
