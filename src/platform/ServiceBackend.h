#pragma once
// The game's client of the backend service: each call is sent on a worker thread through a
// transport (the embedded service in this process, or a `tunnelwight-backend` server over HTTP)
// and answered on the main thread. The session ticket is kept here, on the main thread; an answer
// saying the session is gone (1074, 1100, 1153) drops it, so the login gate logs in again.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Backend.h"

namespace platform {

namespace service {
struct Reply;
}

class ServiceBackend final : public Backend {
public:
    // Blocking, called on worker threads (several at once).
    using Transport = std::function<service::Reply(std::string_view operation, std::string_view ticket, std::string_view body)>;

    // `owner` keeps whatever the transport uses alive while calls are in flight.
    ServiceBackend(Transport transport, std::shared_ptr<void> owner);
    ~ServiceBackend() override;

    // The service in this process over a SQLite file in `dataFolder`, the title's data seeded from
    // `seedFolder`. A damaged store file is moved aside and made anew (StoreSetAside names it), and
    // a missing one is made (both are StoreMadeAnew);
    // throws std::runtime_error when the store cannot be opened even then.
    static std::unique_ptr<ServiceBackend> Embedded(const std::string& dataFolder, const std::string& seedFolder);
    // A server at `url` ("http://host:port").
    static std::unique_ptr<ServiceBackend> OverHttp(const std::string& url);

    void Login(const LoginRequest& request, LoginCallback onSuccess, ErrorCallback onError) override;
    bool IsClientLoggedIn() const override;
    std::string StoreSetAside() const override { return storeSetAside_; }
    bool StoreMadeAnew() const override { return storeMadeAnew_; }
    void ExecuteFunction(const std::string& name, const std::string& argumentsJson, FunctionCallback onResult,
                         ErrorCallback onError) override;
    void LinkCustomId(const std::string& customId, bool forceLink, DoneCallback onDone, ErrorCallback onError) override;
    void UnlinkCustomId(DoneCallback onDone, ErrorCallback onError) override;
    void LinkDeviceId(const std::string& deviceId, const std::string& operatingSystem, const std::string& deviceModel,
                      bool forceLink, DoneCallback onDone, ErrorCallback onError) override;
    void UnlinkDeviceId(const std::string& deviceId, DoneCallback onDone, ErrorCallback onError) override;
    void LinkSocial(const std::string& accessToken, bool forceLink, DoneCallback onDone, ErrorCallback onError) override;
    void UnlinkSocial(DoneCallback onDone, ErrorCallback onError) override;
    void GetAccountInfo(std::function<void(const AccountInfo&)> onResult, ErrorCallback onError) override;
    void UpdateUserData(const std::map<std::string, std::string>& data, const std::vector<std::string>& keysToRemove,
                        bool isPublic, DoneCallback onDone, ErrorCallback onError) override;
    void GetUserData(const std::vector<std::string>& keys,
                     std::function<void(const std::map<std::string, DataValue>&)> onResult, ErrorCallback onError) override;
    void GetTitleData(const std::vector<std::string>& keys,
                      std::function<void(const std::map<std::string, std::string>&)> onResult, ErrorCallback onError) override;
    void GetCatalogItems(const std::string& catalogVersion, std::function<void(const std::vector<CatalogItem>&)> onResult,
                         ErrorCallback onError) override;
    void GetUserInventory(std::function<void(const Inventory&)> onResult, ErrorCallback onError) override;
    void ConsumeItem(const std::string& itemInstanceId, int32_t count, std::function<void(const std::string&, int32_t)> onResult,
                     ErrorCallback onError) override;
    void SubtractUserVirtualCurrency(const std::string& code, int32_t amount, std::function<void(const CurrencyChange&)> onResult,
                                     ErrorCallback onError) override;
    void GetPlayerStatistics(const std::vector<std::string>& names, std::function<void(const std::vector<Statistic>&)> onResult,
                             ErrorCallback onError) override;
    void GetLeaderboard(const std::string& statisticName, int32_t startPosition, int32_t maxResults,
                        std::function<void(const Leaderboard&)> onResult, ErrorCallback onError) override;
    void GetLeaderboardAroundPlayer(const std::string& statisticName, int32_t maxResults,
                                    std::function<void(const Leaderboard&)> onResult,
                                    ErrorCallback onError) override;
    void GetPlayerSegments(std::function<void(const std::vector<Segment>&)> onResult, ErrorCallback onError) override;
    void GetTitleNews(int32_t count, std::function<void(const std::vector<NewsItem>&)> onResult, ErrorCallback onError) override;
    void GetServerTime(std::function<void(int64_t)> onResult, ErrorCallback onError) override;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::string storeSetAside_;
    bool storeMadeAnew_ = false;
};

} // namespace platform
