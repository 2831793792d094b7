/*
 * Runs rewarded ads through the hosting web page. Start claims the single bridge object and writes
 * the callback script into the page; that script posts InitAd back, upon which the delivery script
 * follows with the player's id and the application key. After that the page's callbacks come in by
 * name through ReceiveMessage and become AdsController events or switch the availability flag.
 * ShowAd and the completion message are tied together by the shared CurrentAdPlacement.
 */
#include "services/SuperSonicWebglEvents.h"

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "platform/PageScript.h"
#include "platform/Service.h"
#include "state/GameDataAccounts.h"
#include "store/AdsController.h"

namespace {
platform::PageScript& Page() { return platform::Service<platform::PageScript>::Get(); }
} // namespace

// InitAd is posted from a zero timeout, so it leaves only after this script has run through and
// the ssaOn functions exist. ssaSend turns a missing value into an empty string.
std::string SuperSonicWebglEvents::CallbackScript() {
    const std::string object = nlohmann::json(kObjectName).dump();  // quoted for the page
    return "window.ssaBridgeObject = " + object + ";\n"
           "function ssaSend(m, v) { SendMessage(window.ssaBridgeObject, m, v || ''); }\n"
           "function ssaLog(t) { if (window.console) console.log(t); }\n"
           "window.ssaOnOpen = function(o) { ssaLog('opened'); ssaSend('OnBrandConnectOpenEvent', JSON.stringify(o)); };\n"
           "window.ssaOnClose = function(o) { ssaLog('closed'); ssaSend('OnBrandConnectCloseEvent', JSON.stringify(o)); };\n"
           "window.ssaOnCompleted = function(o) { ssaLog('onCampaignCompleted: ' + JSON.stringify(o)); "
           "ssaSend('OnCampaignCompleted', JSON.stringify(o)); };\n"
           "window.ssaOnDone = function() { ssaLog('done'); ssaSend('OnCampaignsCompleted', ''); };\n"
           "window.ssaOnReady = function(list) { if (list && list.length) { ssaLog('results returned are: '); "
           "list.forEach(function(e) { ssaLog(JSON.stringify(e)); }); } else { ssaLog('no offers available for that user'); } "
           "ssaSend('OnEngagementsReady', JSON.stringify(list || [])); };\n"
           "setTimeout(function() { ssaSend('InitAd', ''); }, 0);\n";
}

// The page reads the window.ssaOn functions when this script runs, so CallbackScript must have run
// before it or the network is handed undefined callbacks. dump throws on text that is not valid
// UTF-8.
std::string SuperSonicWebglEvents::DeliveryScript(const std::string& userId, const std::string& appKey) {
    // Values go in as JSON strings, so an id cannot break out of the script.
    return "var ssa_json = { 'applicationUserId': " + nlohmann::json(userId).dump() +
           ", 'applicationKey': " + nlohmann::json(appKey).dump() +
           ", 'onCampaignsReady': window.ssaOnReady, 'onCampaignsDone': window.ssaOnDone, "
           "'onCampaignClose': window.ssaOnClose, 'onCampaignOpen': window.ssaOnOpen, "
           "'onCampaignCompleted': window.ssaOnCompleted };\n"
           "(function(d, t) { var g = d.createElement(t), s = d.getElementsByTagName(t)[0]; g.async = true; "
           "g.src = (location.protocol == 'https:' ? " + nlohmann::json(kHttpsHost).dump() + " : " +
           nlohmann::json(kHttpHost).dump() + ") + '/inlineDelivery/delivery.min.gz.js'; "
           "s.parentNode.insertBefore(g, s); }(document, 'script'));\n";
}

void SuperSonicWebglEvents::Start() {
    // A second copy leaves before it takes the name or writes the script again, so the page's
    // messages keep one receiver.
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    // The page's SendMessage addresses kObjectName, so the object must bear it before the script
    // below posts InitAd.
    gameObject()->set_name(kObjectName);
    Page().Evaluate(CallbackScript());
}

void SuperSonicWebglEvents::ShowAd(const std::string& placement) {
    CurrentAdPlacement = placement;
    Page().Evaluate("SSA_CORE.BrandConnect.engage()");
}

void SuperSonicWebglEvents::OnBrandConnectOpenEvent(const std::string&) { AdsController::AdOpenedEventOccurred(); }
void SuperSonicWebglEvents::OnBrandConnectCloseEvent(const std::string&) { AdsController::AdClosedEventOccured(); }

void SuperSonicWebglEvents::OnCampaignCompleted(const std::string&) {
    // The offer text is ignored; the placement is the one from the last ShowAd. Once cleared,
    // another completion without a new ShowAd would report an empty placement.
    AdsController::AdCompleteSuccess(CurrentAdPlacement);
    CurrentAdPlacement.clear();
}

void SuperSonicWebglEvents::OnCampaignsCompleted(const std::string&) { IsAdAvailable = false; }
void SuperSonicWebglEvents::OnEngagementsReady(const std::string&) { IsAdAvailable = true; }

void SuperSonicWebglEvents::InitAd() {
    Page().Evaluate(DeliveryScript(GameData::userID(), engine::PlayerPrefs::GetString(kAppKeySetting, kDefaultAppKey)));
}

bool SuperSonicWebglEvents::ReceiveMessage(const std::string& message, const std::string& offer) {
    using Handler = void (SuperSonicWebglEvents::*)(const std::string&);
    // These names must match the ssaSend calls in CallbackScript letter for letter. InitAd is
    // handled apart because it takes no argument and so does not fit Handler.
    static const std::pair<const char*, Handler> kHandlers[] = {
        {"OnBrandConnectOpenEvent", &SuperSonicWebglEvents::OnBrandConnectOpenEvent},
        {"OnBrandConnectCloseEvent", &SuperSonicWebglEvents::OnBrandConnectCloseEvent},
        {"OnCampaignCompleted", &SuperSonicWebglEvents::OnCampaignCompleted},
        {"OnCampaignsCompleted", &SuperSonicWebglEvents::OnCampaignsCompleted},
        {"OnEngagementsReady", &SuperSonicWebglEvents::OnEngagementsReady},
    };
    if (message == "InitAd") {
        InitAd();
        return true;
    }
    for (const auto& [name, handler] : kHandlers)
        if (message == name) {
            (this->*handler)(offer);
            return true;
        }
    return false;
}
