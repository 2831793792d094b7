#include "services/SocialEvent.h"

#include "core/StandInCalls.h"

void SocialEvent::FBLogin(const std::function<void()>& /*callback*/) { TW_STAND_IN("SocialEvent.FBLogin"); }

bool SocialEvent::RatePopUpCheck() {
    ++ratePopUpChecks_;
    TW_STAND_IN("SocialEvent.RatePopUpCheck");
    return false;
}
