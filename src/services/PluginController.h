#pragma once
// Glue to the outside SDKs (social network, push messages, the offerwall): starts the social
// network's SDK and activates its app events a second after it is up, registers the device's push
// token with the backend and the network, and passes the offerwall calls on. A stand-in still in
// one place: the offerwall's credits are paid as they arrive (the credit bookkeeping against the
// network's totals is not built).
#include <string>

class PluginController {
public:
    // Starts the social network's SDK; OnFBInitComplete follows when it is done.
    static void FacebookInit();
    static void OnFBInitComplete();
    static bool IsFacebookInitialized();
    static bool IsFacebookLoggedIn();
    // Logs out of the social network; it cannot fail towards the caller.
    static void FacebookLogout();
    // Asks the push SDK for its dependencies; once available, its tokens are registered.
    static void PushRemoteTokenCheck();
    static void OnTokenReceived(const std::string& token);
    // With a backend session the token goes to the backend (its answer is not waited for);
    // without one, a first try logs in again and retries once.
    static void RegisterForPlayfabPush(const std::string& token, bool retry);
    static void RegisterForFacebookPush(const std::string& token);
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
