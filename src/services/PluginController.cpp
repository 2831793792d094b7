/*
 * Sets up one long-lived component in Awake and otherwise forwards static calls to the platform
 * services and the ad bridge. Two paths finish later: FacebookInit leads through OnFBInitComplete
 * to the app activation, and PushRemoteTokenCheck leads through OnTokenReceived to both
 * registrations. RegisterTemplates has to run before Awake, which makes the ad bridge only if its
 * template is found.
 */
#include "services/PluginController.h"

#include "backend/PFAuthController.h"
#include "core/GameLogic.h"
#include "core/SceneController.h"
#include "engine/MainThreadQueue.h"
#include "engine/Resources.h"
#include "platform/Backend.h"
#include "platform/PushMessaging.h"
#include "platform/Service.h"
#include "platform/SocialNetwork.h"
#include "services/AmplitudeLogger.h"
#include "services/FBAppEventLogger.h"
#include "services/SuperSonicWebglEvents.h"
#include "store/IronSourceObjectScript.h"

namespace {
platform::SocialNetwork& Social() { return platform::Service<platform::SocialNetwork>::Get(); }
platform::PushMessaging& Push() { return platform::Service<platform::PushMessaging>::Get(); }
constexpr float kAppActivateDelaySeconds = 1.0f;
} // namespace

// ---- the scene component ----

void PluginController::Awake() {
    // A later copy leaves before any setup, so it makes no second bridge.
    if (!instance.ClaimFirst(this)) {
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
    // The ad bridge keeps itself across scene loads.
    if (auto bridge = engine::Resources::Load<engine::Template>(kAdBridgeTemplate)) engine::Object::Instantiate(*bridge);
    AmplitudeLogger::Init();
    const engine::Action init(this, &PluginController::InitSceneLogic);
    if (SceneController::IsMainScene()) {
        InitSceneLogic();
        return;
    }
    // Removed first so that the handler is subscribed once at most.
    SceneController::OnMainSceneStart.Remove(init);
    SceneController::OnMainSceneStart.Add(init);
}

// The subscription is bound to this component, so it must go before the object does.
void PluginController::OnDestroy() { SceneController::OnMainSceneStart.Remove(engine::Action(this, &PluginController::InitSceneLogic)); }

void PluginController::InitSceneLogic() { SceneController::OnMainSceneStart.Remove(engine::Action(this, &PluginController::InitSceneLogic)); }

void PluginController::RegisterTemplates() {
    engine::Resources::RegisterTemplate(kAdBridgeTemplate, [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(SuperSonicWebglEvents::kObjectName, parent);
        go->AddComponent<SuperSonicWebglEvents>();
        return go;
    });
}

// ---- the SDKs ----

void PluginController::FacebookInit() { Social().Init(&PluginController::OnFBInitComplete); }

void PluginController::OnFBInitComplete() {
    // The delay needs the game's root to run it; without one the activation happens at once
    // instead of being lost.
    if (GameLogic* root = GameLogic::Instance())
        root->StartCoroutineWithDelay(&FBAppEventLogger::FacebookAppActivate, kAppActivateDelaySeconds);
    else
        FBAppEventLogger::FacebookAppActivate();
}

bool PluginController::IsFacebookInitialized() { return Social().IsInitialized(); }

bool PluginController::IsFacebookLoggedIn() { return Social().IsLoggedIn(); }

void PluginController::FacebookLogout() { Social().Logout(); }

void PluginController::PushRemoteTokenCheck() {
    // The SDK answers on a thread of its own; the handlers are set, and each token is registered
    // (the login, the backend's session, the app events), on the main thread. Without its
    // dependencies nothing is subscribed; the next check tries again.
    Push().CheckAndFixDependencies([](bool available) {
        if (!available) return;
        engine::MainThreadQueue::Enqueue([] {
            Push().SetTokenReceived([](const std::string& token) {
                // The token is captured by value because the reference need not outlive the SDK's
                // callback.
                engine::MainThreadQueue::Enqueue([token] { OnTokenReceived(token); });
            });
            // Arriving messages are taken and ignored.
            Push().SetMessageReceived([](const std::string&) {});
        });
    });
}

// The network's registration does not wait for the backend's, which may first need a login.
void PluginController::OnTokenReceived(const std::string& token) {
    RegisterForPlayfabPush(token, false);
    RegisterForFacebookPush(token);
}

// The retry flag limits this to one login: a first call without a session passes true to its own
// repeat, and a repeat that still finds none drops the token. An empty token is ignored before any
// login is tried.
void PluginController::RegisterForPlayfabPush(const std::string& token, bool retry) {
    if (token.empty()) return;
    if (PFAuthController::IsClientLoggedIn()) {
        // A failed registration is dropped: the SDK issues the token again later.
        platform::Service<platform::Backend>::Get().RegisterForAndroidPush(token, nullptr, nullptr);
        return;
    }
    if (!retry) PFAuthController::AuthRetryWithCallback([token] { RegisterForPlayfabPush(token, true); });
}

void PluginController::RegisterForFacebookPush(const std::string& token) {
    platform::Service<platform::SocialAppEvents>::Get().SetPushRegistrationId(token);
}

void PluginController::SetOfferwallEligibility(bool eligible) { IronSourceObjectScript::SetOfferwallEligibility(eligible); }

bool PluginController::IsOfferwallEnabled() { return IronSourceObjectScript::IsOfferwallEnabled(); }

void PluginController::ShowOfferwall() { IronSourceObjectScript::ShowOfferwall(); }
