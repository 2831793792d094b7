#pragma once
// Glue to the outside SDKs (social network, push messages, the offerwall): starts the social
// network's SDK and activates its app events a second after it is up, registers the device's push
// token with the backend and the network, and passes the offerwall calls on to the ad network's
// bridge (IronSourceObjectScript), which owns the offerwall.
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
    // The offerwall: the server's eligibility flag (also the saved one), whether it can be shown
    // now, and showing it (the error popup without a network connection).
    static void SetOfferwallEligibility(bool eligible);
    static bool IsOfferwallEnabled();
    static void ShowOfferwall();
};
