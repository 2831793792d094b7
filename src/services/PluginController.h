#pragma once
// Glue to the outside SDKs (social network, push messages, the offerwall): starts the social
// network's SDK and activates its app events a second after it is up, registers the device's push
// token with the backend and the network, and passes the offerwall calls on to the ad network's
// bridge (IronSourceObjectScript), which owns the offerwall. One copy lives for the whole run,
// made with the loading scene; when it wakes it makes the browser build's ad bridge
// (SuperSonicWebglEvents). The push SDK answers on threads of its own: its answers are handled
// on the main thread.
#include <string>

#include "engine/Object.h"
#include "engine/SingleInstance.h"

class PluginController : public engine::Component {
public:
    static constexpr const char* kAdBridgeTemplate = "Prefabs/SupersonicEventsPrefab";

    // The one live copy; a later copy removes itself when it wakes.
    static inline engine::SingleInstance<PluginController> instance{};
    static PluginController* Instance() { return instance.get(); }

    // Claims the instance, keeps its object across scene loads, makes the ad bridge and starts the
    // product-analytics logger ahead of the others.
    void Awake() override;
    void OnDestroy() override;
    // What the main scene's start asks of it: only to stop listening for it.
    void InitSceneLogic();
    // The ad bridge's template (the services' resources).
    static void RegisterTemplates();

    // Starts the social network's SDK; OnFBInitComplete follows when it is done.
    static void FacebookInit();
    static void OnFBInitComplete();
    static bool IsFacebookInitialized();
    static bool IsFacebookLoggedIn();
    // Logs out of the social network; it cannot fail towards the caller.
    static void FacebookLogout();
    // Asks the push SDK for its dependencies; once available, its tokens are registered. The
    // answer and every token are handled on the main thread, a frame after they arrive.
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
