#include "platform/LocalServices.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "platform/HttpMakerWebApi.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalNotificationService.h"
#include "platform/LocalSavedGames.h"
#include "platform/LocalSocialNetwork.h"
#include "platform/PlaceholderAds.h"
#include "platform/PushMessaging.h"
#include "platform/Reachability.h"
#include "platform/SandboxPurchasing.h"
#include "platform/Service.h"
#include "platform/ServiceBackend.h"
#include "platform/service/BackendService.h"

namespace platform {

namespace {

// Where the maker's web API lives unless the setting says otherwise.
constexpr const char* kDefaultMakerApiHost = "https://tunnelwight.example.com";

void InstallBackend(const std::string& dataFolder, const std::string& backendUrl) {
    const std::string url = backendUrl.empty() ? engine::PlayerPrefs::GetString("BackendUrl", "") : backendUrl;
    if (!url.empty()) {
        Service<Backend>::Install(ServiceBackend::OverHttp(url));
        engine::Debug::Log("Backend: the server at " + url);
        return;
    }
    try {
        Service<Backend>::Install(ServiceBackend::Embedded(dataFolder, engine::Application::DataPath() + "/backend"));
    } catch (const std::exception& e) {
        // The game still runs, as it would with the service out of reach; the file is left as it is.
        engine::Debug::LogError(std::string("Backend: the embedded backend cannot start: ") + e.what());
    }
}

} // namespace

void InstallLocalServices(const std::string& dataFolder, const std::string& backendUrl) {
    InstallBackend(dataFolder, backendUrl);
    Service<ProductAnalytics>::Install(LocalProductAnalytics(dataFolder));
    Service<MobileAnalytics>::Install(LocalMobileAnalytics(dataFolder));
    Service<SocialAppEvents>::Install(LocalSocialAppEvents(dataFolder));
    Service<NotificationService>::Install(LocalNotifications(dataFolder));
    Service<SocialNetwork>::Install(LocalSocialNetwork(dataFolder));
    Service<GameServices>::Install(LocalGameServices(dataFolder));
    Service<SavedGames>::Install(LocalSavedGames(dataFolder));
    Service<Purchasing>::Install(SandboxPurchasing(dataFolder));
    Service<RewardedAds>::Install(PlaceholderAds(dataFolder));
    Service<Reachability>::Install(LocalReachability());
    // The device id logs in to the backend, so the token that analytics files keep is its digest.
    Service<PushMessaging>::Install(LocalPushMessaging("local-" + service::TicketDigest("push:" + engine::Device::UniqueIdentifier())));
    Service<MakerWebApi>::Install(HttpMakerWebApi(engine::PlayerPrefs::GetString("MakerApiHost", kDefaultMakerApiHost)));
}

} // namespace platform
