#pragma once
// The rewarded-ad bridge of a browser build: it writes into the hosting page a script that loads
// the ad network's web delivery script and sends the network's callbacks back as messages to this
// object, and turns those messages into the rewarded-ad events. Off a web page the scripts do
// nothing and nothing asks it for an ad. One bridge lives across scene loads.
#include <string>

#include "engine/Object.h"

class SuperSonicWebglEvents : public engine::Component {
public:
    static constexpr const char* kObjectName = "SuperSonicWebglEventsPrefab";
    static constexpr const char* kAppKeySetting = "WebAdAppKey";
    static constexpr const char* kDefaultAppKey = "e7b3r9a4";
    static constexpr const char* kHttpHost = "http://delivery.ads.example.com";
    static constexpr const char* kHttpsHost = "https://delivery.ads.example.com";

    static inline engine::Handle<SuperSonicWebglEvents> instance{};
    static inline std::string CurrentAdPlacement{};
    static inline bool IsAdAvailable = false;

    void Start() override;
    static void ShowAd(const std::string& placement);

    // The page's messages, addressed to the object by name.
    void OnBrandConnectOpenEvent(const std::string& offer);
    void OnBrandConnectCloseEvent(const std::string& offer);
    void OnCampaignCompleted(const std::string& offer);
    void OnCampaignsCompleted(const std::string& offer);
    void OnEngagementsReady(const std::string& offer);
    void InitAd();
    // Delivers a page message by its name; false for a name the bridge does not take.
    bool ReceiveMessage(const std::string& message, const std::string& offer);

    // The two page scripts (the second with the player's id and the application key).
    static std::string CallbackScript();
    static std::string DeliveryScript(const std::string& userId, const std::string& appKey);

    static void ResetForTests() {
        instance = {};
        CurrentAdPlacement.clear();
        IsAdAvailable = false;
    }
};
