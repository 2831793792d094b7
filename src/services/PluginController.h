#pragma once
// Glue to the outside SDKs (social network, push messages). Until they exist, the social SDK
// counts as initialised once asked, and the other steps are only noted.
class PluginController {
public:
    static void FacebookInit();
    static void OnFBInitComplete();
    static bool IsFacebookInitialized() { return facebookInitialised_; }
    static void PushRemoteTokenCheck();
    // The offerwall eligibility as last set from the server (saved with the player).
    static inline bool isOfferwallEligible = false;
    static void SetOfferwallEligibility(bool eligible) { isOfferwallEligible = eligible; }

    static void ResetForTests() {
        facebookInitialised_ = false;
        isOfferwallEligible = false;
    }

private:
    static inline bool facebookInitialised_ = false;
};
