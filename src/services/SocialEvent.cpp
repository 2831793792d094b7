#include "services/SocialEvent.h"

#include "core/StandInCalls.h"

void SocialEvent::FBLogin(const std::function<void()>& /*callback*/) { StandInCalls::Record("SocialEvent.FBLogin"); }

bool SocialEvent::RatePopUpCheck() {
    ++ratePopUpChecks_;
    StandInCalls::Record("SocialEvent.RatePopUpCheck");
    return false;
}
