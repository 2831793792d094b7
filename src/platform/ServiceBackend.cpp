// Sections: sending (worker thread, answer to the main thread), the calls.
#include "platform/ServiceBackend.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "platform/service/BackendHttp.h"
#include "platform/service/BackendService.h"
#include "platform/service/SqliteStore.h"

namespace platform {

using nlohmann::json;

// The state a request still needs after the call that made it has returned. It is held by shared
// pointer, so a request under way can finish after the backend object is destroyed.
struct ServiceBackend::Shared {
    Transport transport;
    // Keeps alive the object that the transport calls, since the transport itself holds only a raw
    // pointer to it.
    std::shared_ptr<void> owner;
    std::string ticket;  // main thread only
};

namespace {

// ---- sending ----

// Turns the answer's data into the main-thread action that hands it to the caller. Runs on the
// worker; it may throw on an answer of the wrong shape.
using OnData = std::function<std::function<void()>(const json& data)>;

// The errors after which the ticket is of no more use, so that the player counts as logged out.
bool SessionGone(int32_t code) {
    namespace E = service::BackendError;
    return code == E::NotAuthenticated.code || code == E::InvalidSessionTicket.code || code == E::ExpiredAuthToken.code;
}

// The path of every request: the body becomes text on the calling thread, the transport and the
// reading of the answer run on a worker, and the resulting action is queued for the main thread.
// Exactly one of the two outcomes is chosen for an answer. `operation` is kept as a bare pointer,
// so it must outlive the request; the callers pass string literals.
void Send(const std::shared_ptr<ServiceBackend::Shared>& shared, const char* operation, json body, OnData onData,
          Backend::ErrorCallback onError) {
    // Copied here because the shared ticket may be touched on the main thread only; this function
    // must therefore be called there. The copy also tells later which session asked.
    std::string ticket = shared->ticket;
    engine::WorkerThreads::Run([shared, operation, text = body.dump(), ticket, onData = std::move(onData), onError] {
        const service::Reply reply = shared->transport(operation, ticket, text);
        const json answer = json::parse(reply.body, nullptr, false);
        std::function<void()> action;
        // Success needs both status 200 and a "data" member, even for calls that ignore the data.
        // The test for the member must come before the lookup below, which on a constant object
        // requires the key to exist.
        if (reply.status == 200 && answer.is_object() && answer.contains("data")) {
            try {
                // Only the conversion runs here; the action it returns calls the game later. A
                // missing field or a wrong type throws, and the caller then gets the error
                // callback instead of a half-filled result.
                action = onData(answer["data"]);
            } catch (const std::exception&) {
                action = [onError, operation] {
                    if (onError) onError({0, std::string("the backend's answer to ") + operation + " could not be read"});
                };
            }
        } else {
            // The fallback for an answer that is no JSON object, or that names no message of its
            // own. For example, a plain-text error page gives code 0 and this text.
            BackendError error{0, std::string("the backend's answer to ") + operation + " could not be read"};
            if (answer.is_object()) {
                // Unreached (status 0) is code 0 to the game, whatever the transport names it.
                error.code = reply.status == 0 ? 0 : answer.value("errorCode", 0);
                error.message = answer.value("errorMessage", error.message);
            }
            // The ticket is compared and cleared inside the queued action, not on the worker, and
            // before the error callback, so a callback that asks whether the client is logged in
            // sees the new state.
            action = [shared, error, ticket, onError] {
                // Only the session that asked is dropped: a newer login keeps its own.
                if (SessionGone(error.code) && shared->ticket == ticket) shared->ticket.clear();
                if (onError) onError(error);
            };
        }
        // Each branch above has set an action, so the task is never empty.
        engine::MainThreadQueue::Enqueue(std::move(action));
    });
}

// For calls whose answer carries nothing the game needs: the content of the data is ignored and
// only the success is passed on.
OnData Done(Backend::DoneCallback onDone) {
    return [onDone](const json&) -> std::function<void()> {
        return [onDone] {
            if (onDone) onDone();
        };
    };
}

// The callback with a value made from the answer on the worker.
template <class T, class Callback, class Make>
OnData With(Callback onResult, Make make) {
    // `make` runs on the worker, so it should read nothing but the answer; whatever it throws
    // becomes the error callback. T is named by the caller, and it must be copyable because the
    // action is stored in a std::function.
    return [onResult, make](const json& data) -> std::function<void()> {
        T value = make(data);
        return [onResult, value = std::move(value)] {
            if (onResult) onResult(value);
        };
    };
}

// Gives a JSON array, also for an empty list, which is sent as [] and not left out.
json Names(const std::vector<std::string>& names) { return names; }

// A whole number of 32 bits, or the answer is not read (a wrapped value would show a wrong rank).
int32_t Whole32(const json& v) {
    // The unsigned test comes first because a huge value would wrap in the signed conversion:
    // 18446744073709551615 would turn into -1 and pass the range test. 3000000000 is refused here
    // too, and 2.0 is refused because it is not stored as an integer.
    if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t{INT32_MAX}) ||
        v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX)
        throw std::out_of_range("not a 32-bit whole number");
    return v.get<int32_t>();
}

// Shared by both leaderboard calls. One entry with a missing field or a number out of range makes
// the whole answer unreadable; no partial list is returned.
Backend::Leaderboard Entries(const json& data) {
    Backend::Leaderboard out;
    for (const auto& e : data.at("leaderboard"))
        out.entries.push_back({e.at("playerId").get<std::string>(), Whole32(e.at("position")), Whole32(e.at("statValue"))});
    // The reset time may be absent, and the field then keeps its default, but one that is present
    // must be an integer: a null or a text is refused.
    if (auto reset = data.find("nextReset"); reset != data.end()) {
        if (!reset->is_number_integer()) throw std::out_of_range("nextReset is not a time");
        out.nextReset = reset->get<int64_t>();
    }
    return out;
}

} // namespace

// The ticket starts empty, so a new backend is not logged in until a login has succeeded.
ServiceBackend::ServiceBackend(Transport transport, std::shared_ptr<void> owner)
    : shared_(std::make_shared<Shared>(Shared{std::move(transport), std::move(owner), {}})) {}

// Requests still on their way hold their own reference to the shared state, so the transport and
// its owner live until the last of them lets go. Their callbacks can still run after this.
ServiceBackend::~ServiceBackend() = default;

namespace {

// The embedded store. A file that holds no store, cannot be opened or fails SQLite's quick check
// (a damaged file, an empty one, something else under its name) would keep the backend off, or
// every login failing, on every start: it is moved aside with its log, kept for a look and never
// deleted, and a fresh store is made. The accounts it held are gone with it; the login makes the
// player's again from the device id.
std::unique_ptr<service::SqliteStore> OpenEmbeddedStore(const std::string& path, std::string& setAside) {
    // An empty file, or one without the store's tables, would be taken as a new store: every
    // account the game knows would be missing from it for good.
    std::string problem = service::SqliteStore::NoStoreIn(path);
    // A problem found by the first look skips the open altogether, so the file is moved aside
    // without being opened as a store here.
    if (problem.empty()) {
        try {
            // The store lives only inside this block: if it fails the check, it is destroyed
            // before the file under it is moved.
            auto store = std::make_unique<service::SqliteStore>(path);
            problem = store->IntegrityProblem();
            if (problem.empty()) return store;
        } catch (const std::exception& e) {
            problem = e.what();
        }
    }
    std::string error;
    const auto aside = engine::AtomicFile::SetAside(path, false, &error);
    // Without the move, a fresh store would be opened on the damaged file itself, so the start is
    // given up with an exception that carries both reasons.
    if (!aside) throw std::runtime_error(path + " is damaged (" + problem + ") and cannot be moved aside: " + error);
    // The log holds committed writes of the damaged file: it stays with it. The index of shared
    // memory is made again from the log whenever the file is opened.
    std::error_code ec;
    // The log takes the new name of its database plus "-wal", the name SQLite looks for beside it.
    // Left under the old name, it would lie next to the fresh store.
    if (std::filesystem::exists(path + "-wal", ec)) std::filesystem::rename(path + "-wal", *aside + "-wal", ec);
    std::filesystem::remove(path + "-shm", ec);
    engine::Debug::LogError("Backend: " + path + " is damaged (" + problem + "); it was kept as " + *aside +
                            " and a new store is made");
    setAside = *aside;
    return std::make_unique<service::SqliteStore>(path);
}

} // namespace

std::unique_ptr<ServiceBackend> ServiceBackend::Embedded(const std::string& dataFolder, const std::string& seedFolder) {
    // The service is built on a reference to the store. Members are destroyed in reverse order, so
    // the service goes first and never outlives the store it uses.
    struct InProcess {
        std::unique_ptr<service::Store> store;
        std::unique_ptr<service::BackendService> service;
    };
    auto e = std::make_shared<InProcess>();
    std::string setAside;
    const std::string path = dataFolder + "/backend.db";
    std::error_code ec;
    // Asked before the open, since afterwards a file is there in either case.
    const bool existed = std::filesystem::exists(path, ec);
    e->store = OpenEmbeddedStore(path, setAside);
    service::ServiceConfig config;
    config.seedDir = seedFolder;
    config.log = [](const std::string& line) { std::fprintf(stderr, "backend: %s\n", line.c_str()); };
    e->service = std::make_unique<service::BackendService>(*e->store, config);
    service::BackendService* s = e->service.get();
    // The transport captures the bare service pointer, and `e` is passed along as the owner that
    // keeps the service and its store alive for as long as a request may call them.
    auto backend = std::make_unique<ServiceBackend>(
        [s](std::string_view op, std::string_view ticket, std::string_view body) { return s->Call(op, ticket, body); }, e);
    backend->storeSetAside_ = setAside;
    // True on a first start, when there was no file, and after a damaged one was set aside; false
    // when the existing store was opened as it was.
    backend->storeMadeAnew_ = !existed || !setAside.empty();
    return backend;
}

// The same arrangement as the embedded backend: the callable holds a raw pointer and the shared
// pointer passed as owner keeps the HTTP transport alive.
std::unique_ptr<ServiceBackend> ServiceBackend::OverHttp(const std::string& url) {
    auto t = std::make_shared<service::HttpTransport>(url);
    service::HttpTransport* raw = t.get();
    return std::make_unique<ServiceBackend>(
        [raw](std::string_view op, std::string_view ticket, std::string_view body) { return raw->Send(op, ticket, body); }, t);
}

// ---- the calls ----

bool ServiceBackend::IsClientLoggedIn() const { return !shared_->ticket.empty(); }

// Picks one way to log in, by what the request carries: the social token first, then the custom
// id, then the device. With both a token and a custom id, only the token is sent and the custom id
// is ignored.
void ServiceBackend::Login(const LoginRequest& r, LoginCallback onSuccess, ErrorCallback onError) {
    json body = {{"titleId", r.titleId}, {"createAccount", r.createAccount}};
    const char* op = "LoginWithDeviceId";
    if (!r.socialAccessToken.empty()) {
        op = "LoginWithSocial";
        body["accessToken"] = r.socialAccessToken;
    } else if (!r.customId.empty()) {
        op = "LoginWithCustomId";
        body["customId"] = r.customId;
    } else {
        body["deviceId"] = r.deviceId;
        body["os"] = r.operatingSystem;
        body["deviceModel"] = r.deviceModel;
    }
    // A weak reference, so that a queued login answer does not itself keep the state alive. If the
    // backend is gone by then, no ticket is stored, but the success callback still runs.
    std::weak_ptr<Shared> weak = shared_;
    Send(shared_, op, body,
         [weak, onSuccess](const json& data) -> std::function<void()> {
             // The player id and the session ticket are required; without either one the login
             // ends in the error callback and the old ticket stays.
             LoginResult result{data.at("playerId").get<std::string>(), data.value("newlyCreated", false)};
             std::string ticket = data.at("sessionTicket").get<std::string>();
             return [weak, onSuccess, result, ticket] {
                 // Stored before the callback, so that requests made from inside it already carry
                 // the new ticket.
                 if (auto shared = weak.lock()) shared->ticket = ticket;
                 if (onSuccess) onSuccess(result);
             };
         },
         onError);
}

void ServiceBackend::ExecuteFunction(const std::string& name, const std::string& argumentsJson, FunctionCallback onResult,
                                     ErrorCallback onError) {
    json parameter = json::parse(argumentsJson, nullptr, false);
    // Arguments that do not parse are never sent. The error is queued like any other, so the
    // callback does not run before this call has returned.
    if (parameter.is_discarded()) {
        engine::MainThreadQueue::Enqueue([onError, name] {
            if (onError) onError({0, "the arguments of " + name + " are not JSON"});
        });
        return;
    }
    Send(shared_, "ExecuteFunction", {{"functionName", name}, {"functionParameter", parameter}, {"generateEvent", true}},
         With<FunctionResult>(onResult, [](const json& data) {
             FunctionResult r;
             // The result must be present but may be null, which leaves the field at its default.
             // Anything else is kept as JSON text, so a string result keeps its quotes: ok arrives
             // as "ok".
             const json& result = data.at("functionResult");
             if (!result.is_null()) r.functionResult = result.dump();
             for (const auto& line : data.value("logs", json::array())) r.logs.push_back(line.get<std::string>());
             // A failure inside the called function is part of a successful answer: it reaches
             // onResult with these two fields filled, not onError. Callers have to look at both.
             if (auto e = data.find("error"); e != data.end()) {
                 r.error = e->value("message", "");
                 r.errorName = e->value("error", "");
             }
             return r;
         }),
         onError);
}

void ServiceBackend::LinkCustomId(const std::string& customId, bool forceLink, DoneCallback onDone, ErrorCallback onError) {
    Send(shared_, "LinkCustomId", {{"customId", customId}, {"forceLink", forceLink}}, Done(onDone), onError);
}
// The body is empty: the session ticket is all that tells the service whose link to remove.
void ServiceBackend::UnlinkCustomId(DoneCallback onDone, ErrorCallback onError) {
    Send(shared_, "UnlinkCustomId", json::object(), Done(onDone), onError);
}
void ServiceBackend::LinkDeviceId(const std::string& deviceId, const std::string& operatingSystem, const std::string& deviceModel,
                                  bool forceLink, DoneCallback onDone, ErrorCallback onError) {
    Send(shared_, "LinkDeviceId",
         {{"deviceId", deviceId}, {"os", operatingSystem}, {"deviceModel", deviceModel}, {"forceLink", forceLink}}, Done(onDone),
         onError);
}
// Names the device to unlink, where the other two unlink calls send an empty body.
void ServiceBackend::UnlinkDeviceId(const std::string& deviceId, DoneCallback onDone, ErrorCallback onError) {
    Send(shared_, "UnlinkDeviceId", {{"deviceId", deviceId}}, Done(onDone), onError);
}
void ServiceBackend::LinkSocial(const std::string& accessToken, bool forceLink, DoneCallback onDone, ErrorCallback onError) {
    Send(shared_, "LinkSocial", {{"accessToken", accessToken}, {"forceLink", forceLink}}, Done(onDone), onError);
}
void ServiceBackend::UnlinkSocial(DoneCallback onDone, ErrorCallback onError) {
    Send(shared_, "UnlinkSocial", json::object(), Done(onDone), onError);
}

// Only the player id is required; other fields missing from the answer read as empty, false or 0.
void ServiceBackend::GetAccountInfo(std::function<void(const AccountInfo&)> onResult, ErrorCallback onError) {
    Send(shared_, "GetAccountInfo", json::object(), With<AccountInfo>(onResult, [](const json& d) {
             return AccountInfo{d.at("playerId").get<std::string>(), d.value("customId", ""), d.value("deviceLinked", false),
                                d.value("socialLinked", false), d.value("created", int64_t{0})};
         }),
         onError);
}

// Changes and removals travel in one request, and a single permission is sent for the whole call.
void ServiceBackend::UpdateUserData(const std::map<std::string, std::string>& data, const std::vector<std::string>& keysToRemove,
                                    bool isPublic, DoneCallback onDone, ErrorCallback onError) {
    Send(shared_, "UpdateUserData",
         {{"data", data}, {"keysToRemove", keysToRemove}, {"permission", isPublic ? "Public" : "Private"}}, Done(onDone), onError);
}

void ServiceBackend::GetUserData(const std::vector<std::string>& keys,
                                 std::function<void(const std::map<std::string, DataValue>&)> onResult, ErrorCallback onError) {
    Send(shared_, "GetUserData", {{"keys", Names(keys)}}, With<std::map<std::string, DataValue>>(onResult, [](const json& d) {
             std::map<std::string, DataValue> out;
             // This "data" is a member inside the answer's own data, so it is looked up once more.
             // Each key needs a text value; the permission and the time may be missing.
             for (const auto& [key, v] : d.at("data").items())
                 out[key] = {v.at("value").get<std::string>(), v.value("permission", ""), v.value("lastUpdated", int64_t{0})};
             return out;
         }),
         onError);
}

void ServiceBackend::GetTitleData(const std::vector<std::string>& keys,
                                  std::function<void(const std::map<std::string, std::string>&)> onResult,
                                  ErrorCallback onError) {
    // The conversion takes texts only: one value that is a number or an object makes the whole
    // answer unreadable.
    Send(shared_, "GetTitleData", {{"keys", Names(keys)}},
         With<std::map<std::string, std::string>>(
             onResult, [](const json& d) { return d.at("data").get<std::map<std::string, std::string>>(); }),
         onError);
}

void ServiceBackend::GetCatalogItems(const std::string& catalogVersion,
                                     std::function<void(const std::vector<CatalogItem>&)> onResult, ErrorCallback onError) {
    Send(shared_, "GetCatalogItems", {{"catalogVersion", catalogVersion}},
         With<std::vector<CatalogItem>>(onResult, [](const json& d) {
             std::vector<CatalogItem> out;
             // An item without an id fails the whole catalogue, while the other texts fall back to
             // empty.
             for (const auto& i : d.at("catalog"))
                 out.push_back({i.at("itemId").get<std::string>(), i.value("itemClass", ""), i.value("displayName", ""),
                                i.value("customData", "")});
             return out;
         }),
         onError);
}

void ServiceBackend::GetUserInventory(std::function<void(const Inventory&)> onResult, ErrorCallback onError) {
    Send(shared_, "GetUserInventory", json::object(), With<Inventory>(onResult, [](const json& d) {
             Inventory inv;
             for (const auto& i : d.at("inventory")) {
                 ItemInstance item{i.at("itemInstanceId").get<std::string>(), i.at("itemId").get<std::string>(),
                                   i.value("itemClass", ""), i.value("remainingUses", 0), {}};
                 for (const auto& [k, v] : i.value("customData", json::object()).items())
                     item.customData[k] = v.is_string() ? v.get<std::string>() : v.dump();
                 inv.items.push_back(std::move(item));
             }
             // The currencies are required even if the player has none: an empty object is
             // accepted, a missing one ends in the error callback.
             inv.virtualCurrency = d.at("virtualCurrency").get<std::map<std::string, int32_t>>();
             return inv;
         }),
         onError);
}

void ServiceBackend::ConsumeItem(const std::string& itemInstanceId, int32_t count,
                                 std::function<void(const std::string&, int32_t)> onResult, ErrorCallback onError) {
    // The callback takes two arguments, which the one-value helper cannot pass, so the two steps
    // are written out here: read on the worker, call on the main thread.
    Send(shared_, "ConsumeItem", {{"itemInstanceId", itemInstanceId}, {"consumeCount", count}},
         [onResult](const json& d) -> std::function<void()> {
             std::string id = d.at("itemInstanceId").get<std::string>();
             const int32_t left = d.at("remainingUses").get<int32_t>();
             return [onResult, id, left] {
                 if (onResult) onResult(id, left);
             };
         },
         onError);
}

// The amount is sent as given, and the balance and the change reported are the service's own
// numbers; nothing is calculated here.
void ServiceBackend::SubtractUserVirtualCurrency(const std::string& code, int32_t amount,
                                                 std::function<void(const CurrencyChange&)> onResult, ErrorCallback onError) {
    Send(shared_, "SubtractUserVirtualCurrency", {{"virtualCurrency", code}, {"amount", amount}},
         With<CurrencyChange>(onResult, [](const json& d) {
             return CurrencyChange{d.at("virtualCurrency").get<std::string>(), d.at("balance").get<int32_t>(),
                                   d.at("balanceChange").get<int32_t>()};
         }),
         onError);
}

void ServiceBackend::GetPlayerStatistics(const std::vector<std::string>& names,
                                         std::function<void(const std::vector<Statistic>&)> onResult, ErrorCallback onError) {
    Send(shared_, "GetPlayerStatistics", {{"statisticNames", Names(names)}},
         With<std::vector<Statistic>>(onResult, [](const json& d) {
             std::vector<Statistic> out;
             // Both the name and the value are required, so one incomplete statistic fails the
             // whole list.
             for (const auto& s : d.at("statistics")) out.push_back({s.at("statisticName").get<std::string>(), s.at("value").get<int32_t>()});
             return out;
         }),
         onError);
}

// The position and the count are passed on unchecked; any limit on them is up to the service.
void ServiceBackend::GetLeaderboard(const std::string& statisticName, int32_t startPosition, int32_t maxResults,
                                    std::function<void(const Leaderboard&)> onResult, ErrorCallback onError) {
    Send(shared_, "GetLeaderboard",
         {{"statisticName", statisticName}, {"startPosition", startPosition}, {"maxResultsCount", maxResults}},
         With<Leaderboard>(onResult, Entries), onError);
}

void ServiceBackend::GetLeaderboardAroundPlayer(const std::string& statisticName, int32_t maxResults,
                                                std::function<void(const Leaderboard&)> onResult,
                                                ErrorCallback onError) {
    Send(shared_, "GetLeaderboardAroundPlayer", {{"statisticName", statisticName}, {"maxResultsCount", maxResults}},
         With<Leaderboard>(onResult, Entries), onError);
}

void ServiceBackend::GetPlayerSegments(std::function<void(const std::vector<Segment>&)> onResult, ErrorCallback onError) {
    Send(shared_, "GetPlayerSegments", json::object(), With<std::vector<Segment>>(onResult, [](const json& d) {
             std::vector<Segment> out;
             // An answer with an empty list is a success with no segments; a missing list is an
             // error.
             for (const auto& s : d.at("segments")) out.push_back({s.at("id").get<std::string>(), s.at("name").get<std::string>()});
             return out;
         }),
         onError);
}

void ServiceBackend::GetTitleNews(int32_t count, std::function<void(const std::vector<NewsItem>&)> onResult,
                                  ErrorCallback onError) {
    json body = json::object();
    // A count of zero or less is left out of the request, which leaves the number of items to the
    // service. With 5, the body is {"count":5}.
    if (count > 0) body["count"] = count;
    Send(shared_, "GetTitleNews", body, With<std::vector<NewsItem>>(onResult, [](const json& d) {
             std::vector<NewsItem> out;
             for (const auto& n : d.at("news"))
                 out.push_back({n.at("newsId").get<std::string>(), n.value("title", ""), n.value("body", ""),
                                n.value("timestamp", int64_t{0})});
             return out;
         }),
         onError);
}

// The operation is called "GetTime" on the wire, unlike the method. The time is read as 64 bits
// and is required: a missing one is an error, not 0.
void ServiceBackend::GetServerTime(std::function<void(int64_t)> onResult, ErrorCallback onError) {
    Send(shared_, "GetTime", json::object(), With<int64_t>(onResult, [](const json& d) { return d.at("time").get<int64_t>(); }),
         onError);
}

} // namespace platform
