#pragma once
// Glue to the outside SDKs (social network, push messages, the offerwall). A stand-in still: it
// starts the installed social network's SDK and activates its app events at once when that is
// done (the one-second delay and the app-event logger are not built yet); the push registration
// is only noted; the offerwall's credits are paid as they arrive (the credit bookkeeping against
// the network's totals is not built).
class PluginController {
public:
    // Starts the social network's SDK; OnFBInitComplete follows when it is done.
    static void FacebookInit();
    static void OnFBInitComplete();
    static bool IsFacebookInitialized();
    // Logs out of the social network; it cannot fail towards the caller.
    static void FacebookLogout();
    static void PushRemoteTokenCheck();
    // The offerwall eligibility as last set from the server (saved with the player).
    static inline bool isOfferwallEligible = false;
    static void SetOfferwallEligibility(bool eligible) { isOfferwallEligible = eligible; }
    // The offerwall can be shown now: a player past the first 100 blocks, eligible, the balance's
    // switch on and the network offering it.
    static bool IsOfferwallEnabled();
    // Without a network connection the error popup; otherwise, when enabled, the offerwall.
    static void ShowOfferwall();

    static void ResetForTests() { isOfferwallEligible = false; }
};
