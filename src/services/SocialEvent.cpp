#include "services/SocialEvent.h"

#include "core/StandInCalls.h"
#include "platform/Service.h"
#include "platform/SocialNetwork.h"

namespace {
platform::SocialNetwork& Social() { return platform::Service<platform::SocialNetwork>::Get(); }
} // namespace

bool SocialEvent::IsLoggedIn() { return Social().IsLoggedIn(); }

void SocialEvent::FBLogin(const std::function<void()>& callback) {
    TW_STAND_IN("SocialEvent.FBLogin");
    Social().Login({"public_profile", "email"}, [callback](const platform::SocialNetwork::LoginResult& result) {
        if (result.success && callback) callback();
    });
}

bool SocialEvent::RatePopUpCheck() {
    ++ratePopUpChecks_;
    TW_STAND_IN("SocialEvent.RatePopUpCheck");
    return false;
}
