#pragma once
// Glue to the outside SDKs (social network, push messages). A stand-in still: it starts the
// installed social network's SDK and activates its app events at once when that is done (the
// one-second delay and the app-event logger are not built yet); the push registration is only
// noted.
class PluginController {
public:
    // Starts the social network's SDK; OnFBInitComplete follows when it is done.
    static void FacebookInit();
    static void OnFBInitComplete();
    static bool IsFacebookInitialized();
    static void PushRemoteTokenCheck();
    // The offerwall eligibility as last set from the server (saved with the player).
    static inline bool isOfferwallEligible = false;
    static void SetOfferwallEligibility(bool eligible) { isOfferwallEligible = eligible; }

    static void ResetForTests() { isOfferwallEligible = false; }
};
