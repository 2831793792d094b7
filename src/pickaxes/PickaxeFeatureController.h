#pragma once
// The featured-pickaxe offer. Not built yet: setting it up from the start-up check's payload is
// only noted; the payload itself stays in GameData::pickaxeFeaturePayload.
#include <string>

#include "core/StandInCalls.h"

class PickaxeFeatureController {
public:
    // The offer of the server's "PickaxeData" text (startTime, endTime, pickaxeFeatured).
    static void SetupPickaxeFeatureFromPayload(const std::string& /*payload*/) {
        TW_STAND_IN("PickaxeFeatureController.SetupPickaxeFeatureFromPayload");
    }
    // Whether a featured-pickaxe offer runs now: never, until the offer is set up.
    static bool FeatureActive() {
        TW_STAND_IN("PickaxeFeatureController.FeatureActive");
        return false;
    }
};
