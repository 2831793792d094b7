#pragma once
// The social network's login and the rate-the-game prompt. A stand-in: the login goes to the
// installed social network and its callback runs once it succeeded (the account linking that
// follows is not built yet); no prompt is shown.
#include <cstdint>
#include <functional>

class SocialEvent {
public:
    static bool IsLoggedIn();
    static void FBLogin(const std::function<void()>& callback);
    // Counts its calls; the prompt would be tried on the third call of the run.
    static bool RatePopUpCheck();

    static int32_t RatePopUpChecks() { return ratePopUpChecks_; }
    static void ResetForTests() { ratePopUpChecks_ = 0; }

private:
    static inline int32_t ratePopUpChecks_ = 0;
};
