#pragma once
// The featured-pickaxe popup. Not built yet (a stand-in): showing it is only noted.
#include "core/StandInCalls.h"

class UIPickaxeFeaturePopup {
public:
    // Shows the popup while the featured-pickaxe offer runs.
    static void ShowOffer() { TW_STAND_IN("UIPickaxeFeaturePopup.ShowOffer"); }
};
