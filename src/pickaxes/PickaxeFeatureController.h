#pragma once
// The featured-pickaxe offer. Not built yet: setting it up from the start-up check's payload is
// only noted; the payload itself stays in GameData::pickaxeFeaturePayload.
#include <string>

#include "core/StandInCalls.h"
#include "pickaxes/Pickaxe.h"

class PickaxeFeatureController {
public:
    // The offer's pickaxe, which the pickaxe chest gives while it is locked; until offers are set
    // up, the starting pickaxe, which is never locked, so the chest draws from its list.
    static inline Pickaxe FeaturedPickaxe = Pickaxe::Wood;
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
