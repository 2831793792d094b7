#pragma once
// Glue to the outside SDKs (social network, push messages). Until they exist, the social SDK
// counts as initialised once asked, and the other steps are only noted.
class PluginController {
public:
    static void FacebookInit();
    static void OnFBInitComplete();
    static bool IsFacebookInitialized() { return facebookInitialised_; }
    static void PushRemoteTokenCheck();

    static void ResetForTests() { facebookInitialised_ = false; }

private:
    static inline bool facebookInitialised_ = false;
};
