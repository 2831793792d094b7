/*
 * Gives the refusals of a backend that has no service behind it. Each call of the base class
 * defined here drops its arguments and its success callback and passes its own name to
 * Unavailable, which queues an error for the main thread. An implementation so overrides the calls
 * it can serve and inherits the refusal for the others. The offline backend adds just the login,
 * the login state and the named functions, and keeps no state.
 */
#include "platform/Backend.h"

#include "engine/MainThreadQueue.h"

namespace platform {

namespace {

class OfflineBackend final : public Backend {
public:
    // Refused at once: there is no request to wait for.
    void Login(const LoginRequest&, LoginCallback, ErrorCallback onError) override {
        // onError runs inside Login, before it returns, while the other calls queue theirs: a
        // caller must have its own state ready before it logs in.
        if (onError) onError({0, "no backend service"});
    }
    bool IsClientLoggedIn() const override { return false; }
    void ExecuteFunction(const std::string& name, const std::string&, FunctionCallback, ErrorCallback onError) override {
        // The error names the function asked for, not ExecuteFunction: "getShop" gives "no backend
        // service for getShop".
        Unavailable(name.c_str(), onError);
    }
};

} // namespace

void Backend::Unavailable(const char* call, const ErrorCallback& onError) {
    // The queued lambda runs after this call has returned, so it owns copies of the name and the
    // callback. The pointer may come from a caller's string that is gone by then.
    engine::MainThreadQueue::Enqueue([what = std::string(call), onError] {
        if (onError) onError({0, "no backend service for " + what});
    });
}

void Backend::LinkCustomId(const std::string&, bool, DoneCallback, ErrorCallback e) { Unavailable("LinkCustomId", e); }
void Backend::UnlinkCustomId(DoneCallback, ErrorCallback e) { Unavailable("UnlinkCustomId", e); }
void Backend::LinkDeviceId(const std::string&, const std::string&, const std::string&, bool, DoneCallback, ErrorCallback e) {
    Unavailable("LinkDeviceId", e);
}
void Backend::UnlinkDeviceId(const std::string&, DoneCallback, ErrorCallback e) { Unavailable("UnlinkDeviceId", e); }
void Backend::LinkSocial(const std::string&, bool, DoneCallback, ErrorCallback e) { Unavailable("LinkSocial", e); }
void Backend::UnlinkSocial(DoneCallback, ErrorCallback e) { Unavailable("UnlinkSocial", e); }
void Backend::GetAccountInfo(std::function<void(const AccountInfo&)>, ErrorCallback e) { Unavailable("GetAccountInfo", e); }
void Backend::UpdateUserData(const std::map<std::string, std::string>&, const std::vector<std::string>&, bool, DoneCallback,
                             ErrorCallback e) {
    Unavailable("UpdateUserData", e);
}
void Backend::GetUserData(const std::vector<std::string>&, std::function<void(const std::map<std::string, DataValue>&)>,
                          ErrorCallback e) {
    Unavailable("GetUserData", e);
}
void Backend::GetTitleData(const std::vector<std::string>&, std::function<void(const std::map<std::string, std::string>&)>,
                           ErrorCallback e) {
    Unavailable("GetTitleData", e);
}
void Backend::GetCatalogItems(const std::string&, std::function<void(const std::vector<CatalogItem>&)>, ErrorCallback e) {
    Unavailable("GetCatalogItems", e);
}
// A missing service is an error, not an empty inventory, so a caller can tell it from a player who
// owns nothing.
void Backend::GetUserInventory(std::function<void(const Inventory&)>, ErrorCallback e) { Unavailable("GetUserInventory", e); }
void Backend::ConsumeItem(const std::string&, int32_t, std::function<void(const std::string&, int32_t)>, ErrorCallback e) {
    Unavailable("ConsumeItem", e);
}
void Backend::SubtractUserVirtualCurrency(const std::string&, int32_t, std::function<void(const CurrencyChange&)>,
                                          ErrorCallback e) {
    Unavailable("SubtractUserVirtualCurrency", e);
}
void Backend::GetPlayerStatistics(const std::vector<std::string>&, std::function<void(const std::vector<Statistic>&)>,
                                  ErrorCallback e) {
    Unavailable("GetPlayerStatistics", e);
}
void Backend::GetLeaderboard(const std::string&, int32_t, int32_t, std::function<void(const Leaderboard&)>,
                             ErrorCallback e) {
    Unavailable("GetLeaderboard", e);
}
void Backend::GetLeaderboardAroundPlayer(const std::string&, int32_t,
                                         std::function<void(const Leaderboard&)>, ErrorCallback e) {
    Unavailable("GetLeaderboardAroundPlayer", e);
}
void Backend::GetPlayerSegments(std::function<void(const std::vector<Segment>&)>, ErrorCallback e) {
    Unavailable("GetPlayerSegments", e);
}
void Backend::GetTitleNews(int32_t, std::function<void(const std::vector<NewsItem>&)>, ErrorCallback e) {
    Unavailable("GetTitleNews", e);
}
// There is no fallback to the device's clock: the caller gets the error and has to choose what to
// do without a time.
void Backend::GetServerTime(std::function<void(int64_t)>, ErrorCallback e) { Unavailable("GetServerTime", e); }
void Backend::RegisterForAndroidPush(const std::string&, DoneCallback, ErrorCallback e) { Unavailable("RegisterForAndroidPush", e); }

Backend& Backend::Offline() {
    // Built on the first call and shared until the program exits; callers borrow it and must not
    // delete it.
    static OfflineBackend offline;
    return offline;
}

} // namespace platform
