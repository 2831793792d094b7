#pragma once
// The game backend as the game sees it: a session made by logging in with the device's id, a
// custom id or a social-network token; server functions called by name with a JSON argument
// object; linked ids, per-player data, title data, the catalogue, the inventory and a virtual
// currency, statistics and leaderboards, segments, news and the server's clock. Call on the main
// thread; every answer arrives there too. The offline backend (no service installed) refuses
// every login and fails every call, the way an unreachable service does; an implementation that
// lacks a call answers it the same way.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct BackendError {
    int32_t code = 0;  // the service's error code (service/BackendProtocol.h); 0 when it could not be reached
    std::string message;
};

class Backend {
public:
    struct LoginRequest {
        std::string titleId = {};
        // Exactly one id is used: the social token when it is not empty, else the custom id when
        // it is not empty, else the device id.
        std::string deviceId = {};
        std::string customId = {};
        std::string socialAccessToken = {};
        std::string operatingSystem = {};
        std::string deviceModel = {};
        bool createAccount = false;
    };
    struct LoginResult {
        std::string playerId;
        bool newlyCreated = false;
    };
    // The answer of a server function that ran: a script error, or its result as JSON text (none
    // when the function returned nothing).
    struct FunctionResult {
        std::optional<std::string> error;
        std::optional<std::string> functionResult;
        std::vector<std::string> logs = {};  // the lines the function logged
        std::string errorName = {};          // with a script error: its name
    };
    using LoginCallback = std::function<void(const LoginResult&)>;
    using FunctionCallback = std::function<void(const FunctionResult&)>;
    using ErrorCallback = std::function<void(const BackendError&)>;

    virtual ~Backend() = default;

    // onSuccess with the session's player id, or onError.
    virtual void Login(const LoginRequest& request, LoginCallback onSuccess, ErrorCallback onError) = 0;
    virtual bool IsClientLoggedIn() const = 0;
    // Where the backend's own store was moved aside at start because it was damaged, a fresh one
    // taking its place (the embedded backend); empty when nothing was. The accounts it held are
    // gone with it, so a login by a custom id it no longer knows makes the account again.
    virtual std::string StoreSetAside() const { return {}; }
    // Whether the backend's own store began empty in this run: set aside as damaged, or not there
    // at all (the embedded backend's file deleted, with the data folder or alone). It knows none of
    // the accounts the game may hold an id of.
    virtual bool StoreMadeAnew() const { return !StoreSetAside().empty(); }
    // onResult when the function ran (also with a script error), onError when the call failed.
    virtual void ExecuteFunction(const std::string& name, const std::string& argumentsJson, FunctionCallback onResult,
                                 ErrorCallback onError) = 0;

    // ---- the rest of the service (answered as unreachable unless an implementation has it) ----
    using DoneCallback = std::function<void()>;
    struct AccountInfo {
        std::string playerId;
        std::string customId;  // empty when none is linked
        bool deviceLinked = false;
        bool socialLinked = false;
        int64_t created = 0;  // Unix seconds
    };
    struct DataValue {
        std::string value;
        std::string permission;
        int64_t lastUpdated = 0;
    };
    struct CatalogItem {
        std::string itemId, itemClass, displayName, customData;  // customData: the item's text
    };
    struct ItemInstance {
        std::string itemInstanceId, itemId, itemClass;
        int32_t remainingUses = 0;
        std::map<std::string, std::string> customData;
    };
    struct Inventory {
        std::vector<ItemInstance> items;
        std::map<std::string, int32_t> virtualCurrency;
    };
    struct CurrencyChange {
        std::string code;
        int32_t balance = 0;
        int32_t balanceChange = 0;
    };
    struct Statistic {
        std::string name;
        int32_t value = 0;
    };
    struct LeaderboardEntry {
        std::string playerId;
        int32_t position = 0;  // from 0
        int32_t statValue = 0;
    };
    struct Leaderboard {
        std::vector<LeaderboardEntry> entries;
        std::optional<int64_t> nextReset = {};  // Unix seconds: when a board that starts again next does
    };
    struct Segment {
        std::string id, name;
    };
    struct NewsItem {
        std::string newsId, title, body;
        int64_t timestamp = 0;  // Unix seconds
    };

    virtual void LinkCustomId(const std::string& customId, bool forceLink, DoneCallback onDone, ErrorCallback onError);
    virtual void UnlinkCustomId(DoneCallback onDone, ErrorCallback onError);
    virtual void LinkDeviceId(const std::string& deviceId, const std::string& operatingSystem,
                              const std::string& deviceModel, bool forceLink, DoneCallback onDone, ErrorCallback onError);
    virtual void UnlinkDeviceId(const std::string& deviceId, DoneCallback onDone, ErrorCallback onError);
    virtual void LinkSocial(const std::string& accessToken, bool forceLink, DoneCallback onDone, ErrorCallback onError);
    virtual void UnlinkSocial(DoneCallback onDone, ErrorCallback onError);
    virtual void GetAccountInfo(std::function<void(const AccountInfo&)> onResult, ErrorCallback onError);

    // Sets keys (private to the player unless isPublic) and removes others, in one step.
    virtual void UpdateUserData(const std::map<std::string, std::string>& data, const std::vector<std::string>& keysToRemove,
                                bool isPublic, DoneCallback onDone, ErrorCallback onError);
    // The given keys that exist (all keys when none are given).
    virtual void GetUserData(const std::vector<std::string>& keys,
                             std::function<void(const std::map<std::string, DataValue>&)> onResult, ErrorCallback onError);
    virtual void GetTitleData(const std::vector<std::string>& keys,
                              std::function<void(const std::map<std::string, std::string>&)> onResult, ErrorCallback onError);
    virtual void GetCatalogItems(const std::string& catalogVersion, std::function<void(const std::vector<CatalogItem>&)> onResult,
                                 ErrorCallback onError);
    virtual void GetUserInventory(std::function<void(const Inventory&)> onResult, ErrorCallback onError);
    // onResult with the item's id and its remaining uses.
    virtual void ConsumeItem(const std::string& itemInstanceId, int32_t count,
                             std::function<void(const std::string&, int32_t)> onResult, ErrorCallback onError);
    virtual void SubtractUserVirtualCurrency(const std::string& code, int32_t amount,
                                             std::function<void(const CurrencyChange&)> onResult, ErrorCallback onError);
    virtual void GetPlayerStatistics(const std::vector<std::string>& names,
                                     std::function<void(const std::vector<Statistic>&)> onResult, ErrorCallback onError);
    virtual void GetLeaderboard(const std::string& statisticName, int32_t startPosition, int32_t maxResults,
                                std::function<void(const Leaderboard&)> onResult, ErrorCallback onError);
    virtual void GetLeaderboardAroundPlayer(const std::string& statisticName, int32_t maxResults,
                                            std::function<void(const Leaderboard&)> onResult,
                                            ErrorCallback onError);
    virtual void GetPlayerSegments(std::function<void(const std::vector<Segment>&)> onResult, ErrorCallback onError);
    // count 0: the backend's own number of items.
    virtual void GetTitleNews(int32_t count, std::function<void(const std::vector<NewsItem>&)> onResult, ErrorCallback onError);
    // The device's push token, for the backend's push messages to this player.
    virtual void RegisterForAndroidPush(const std::string& deviceToken, DoneCallback onDone, ErrorCallback onError);
    // The server's clock in Unix seconds.
    virtual void GetServerTime(std::function<void(int64_t)> onResult, ErrorCallback onError);

    static Backend& Offline();

protected:
    // How a call the implementation lacks is answered: an error on the main thread.
    static void Unavailable(const char* call, const ErrorCallback& onError);
};

} // namespace platform
