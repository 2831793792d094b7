#pragma once
// The social network's login and the rate-the-game prompt. Until the social SDK exists nobody is
// logged in there and no prompt is shown.
#include <cstdint>
#include <functional>

class SocialEvent {
public:
    static bool IsLoggedIn() { return false; }
    static void FBLogin(const std::function<void()>& callback);
    // Counts its calls; the prompt would be tried on the third call of the run.
    static bool RatePopUpCheck();

    static int32_t RatePopUpChecks() { return ratePopUpChecks_; }
    static void ResetForTests() { ratePopUpChecks_ = 0; }

private:
    static inline int32_t ratePopUpChecks_ = 0;
};
