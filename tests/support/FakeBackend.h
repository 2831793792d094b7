/*
 * Most operations start in Refused, which records the name and takes a queued error if there is
 * one; otherwise the method reads or edits the public fields and posts its answer through Later.
 * Login calls back before it returns, while the other answers wait until the main-thread queue
 * runs. A test therefore fills the fields, makes the call, lets the queue run and then reads the
 * records.
 */
#pragma once
// A backend for tests: a login succeeds when loginSucceeds says so, and a server function
// answers from the handler set for its name (a name without one fails the call). The other calls
// answer from plain fields (the account, the catalogue, the inventory, statistics, leaderboard,
// segments, title data) unless an error is queued for their operation's name in `failures`
// (answered in turn, one a call; a server function's under its own name). Every login, every function call and every operation asked
// for is recorded, and the player's data is a plain map. Logins answer at once; the other
// answers arrive through the main-thread queue, as a service's would.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "platform/Backend.h"
#include "platform/Service.h"

namespace tw::test {

class FakeBackend : public platform::Backend {
public:
    using Handler = std::function<FunctionResult(const std::string& argumentsJson)>;
    // Recorded even when the function is refused or has no handler.
    struct Call {
        std::string name;
        std::string argumentsJson;
    };
    // Recorded once a link is accepted; a refused one shows up in requests alone.
    struct Link {
        std::string id;  // the custom id, device id or social token
        bool force = false;
    };

    bool loginSucceeds = false;
    // Set by a successful login and not cleared by any method here; a test may also set it
    // directly to skip the login. Of the operations, just UpdateUserData and GetUserData look at
    // it.
    bool loggedIn = false;
    bool loginNewlyCreated = false;     // what a successful login answers...
    std::deque<bool> newlyCreatedAnswers;  // ...unless these say otherwise, in turn
    std::string playerId = "fake-player";
    std::map<std::string, Handler> functions;
    std::vector<LoginRequest> logins;  // every login asked for, in order
    std::vector<Call> calls;           // every server function asked for, in order
    std::vector<std::string> requests; // every operation asked for, in order (functions by their name)
    std::map<std::string, std::string> userData;
    // Makes both user data calls fail with the same error as a missing login. Those two do not
    // consult failures.
    bool userDataFails = false;
    // Errors to answer, in turn, by operation: "LoginWithSocial", "LoginWithCustomId",
    // "LoginWithDeviceId", "LinkCustomId", "LinkSocial", "GetCatalogItems", ...
    std::map<std::string, std::deque<platform::BackendError>> failures;

    AccountInfo account;
    std::vector<Link> customIdLinks, socialLinks, deviceLinks;
    std::vector<CatalogItem> catalog;
    Inventory inventory;
    std::vector<CurrencyChange> subtractions;  // every subtraction answered
    std::vector<std::pair<std::string, int32_t>> consumed;
    std::vector<Statistic> statistics;
    std::vector<LeaderboardEntry> leaderboard;
    // Handed out with both leaderboard answers; empty means the answer carries no reset time.
    std::optional<int64_t> leaderboardNextReset;
    std::vector<Segment> segments;
    std::map<std::string, std::string> titleData;
    std::vector<std::string> pushTokens;  // every push registration answered
    std::vector<NewsItem> news;

    // A fresh fake in the backend's slot, until the next reset.
    static FakeBackend& Install() { return platform::Service<platform::Backend>::Install(std::make_unique<FakeBackend>()); }

    int Calls(const std::string& name) const {
        int n = 0;
        for (const Call& c : calls) n += c.name == name;
        return n;
    }
    // Counts refused operations too. A server function counts here as well as in Calls, since
    // ExecuteFunction also goes through Refused.
    int Requests(const std::string& name) const {
        int n = 0;
        for (const std::string& r : requests) n += r == name;
        return n;
    }
    // Adds to what is already queued: Fail("LinkSocial", 5, 2) refuses the next two LinkSocial
    // calls with code 5, and the third goes through.
    void Fail(const std::string& operation, int32_t code, int times = 1) {
        for (int i = 0; i < times; ++i) failures[operation].push_back({code, operation + " refused"});
    }

    void Login(const LoginRequest& request, LoginCallback onSuccess, ErrorCallback onError) override {
        logins.push_back(request);
        // The social token wins over a custom id, and a request with neither counts as a device
        // login. The chosen name is both the entry in requests and the key looked up in failures.
        const std::string op = !request.socialAccessToken.empty() ? "LoginWithSocial"
                               : !request.customId.empty()        ? "LoginWithCustomId"
                                                                  : "LoginWithDeviceId";
        requests.push_back(op);
        // A queued error comes before loginSucceeds is looked at, so a test can refuse the first
        // login and let the next one in without touching the flag. Either refusal leaves loggedIn
        // as it was.
        if (auto error = Failure(op)) {
            if (onError) onError(*error);
            return;
        }
        if (!loginSucceeds) {
            if (onError) onError({1001, "login refused"});
            return;
        }
        // Set before the callback, which may go straight on to user data calls that need the
        // login.
        loggedIn = true;
        bool created = loginNewlyCreated;
        // With {true, false} queued, the first two successful logins answer true and false, and
        // later ones fall back to loginNewlyCreated. A refused login returns earlier and uses up
        // no entry.
        if (!newlyCreatedAnswers.empty()) {
            created = newlyCreatedAnswers.front();
            newlyCreatedAnswers.pop_front();
        }
        if (onSuccess) onSuccess({playerId, created});
    }
    bool IsClientLoggedIn() const override { return loggedIn; }
    void ExecuteFunction(const std::string& name, const std::string& argumentsJson, FunctionCallback onResult,
                         ErrorCallback onError) override {
        // Comes before the refusal check so that Calls counts every attempt.
        calls.push_back({name, argumentsJson});
        if (Refused(name, onError)) return;
        auto it = functions.find(name);
        if (it == functions.end()) {
            engine::MainThreadQueue::Enqueue([name, onError] {
                if (onError) onError({0, "no handler for " + name});
            });
            return;
        }
        // The handler runs inside the call, so whatever it changes shows at once; just its result
        // waits for the queue.
        FunctionResult result = it->second(argumentsJson);
        engine::MainThreadQueue::Enqueue([result, onResult] {
            if (onResult) onResult(result);
        });
    }
    void UpdateUserData(const std::map<std::string, std::string>& data, const std::vector<std::string>& keysToRemove, bool,
                        DoneCallback onDone, ErrorCallback onError) override {
        requests.push_back("UpdateUserData");
        // A failed update returns before it changes any of the stored data.
        if (userDataFails || !loggedIn) return Later(onError, platform::BackendError{1074, "no session"});
        for (const auto& [key, value] : data) userData[key] = value;
        // Removal comes after the writes, so a key both set and removed in one call ends up gone.
        for (const auto& key : keysToRemove) userData.erase(key);
        Later(onDone);
    }
    void GetUserData(const std::vector<std::string>& keys, std::function<void(const std::map<std::string, DataValue>&)> onResult,
                     ErrorCallback onError) override {
        requests.push_back("GetUserData");
        if (userDataFails || !loggedIn) return Later(onError, platform::BackendError{1074, "no session"});
        std::map<std::string, DataValue> out;
        // Keys without a value are left out of the answer and cause no error. An empty key list
        // gives an empty map, unlike in GetTitleData.
        for (const auto& key : keys)
            if (auto it = userData.find(key); it != userData.end()) out[key] = {it->second, "Private", 0};
        Later(onResult, out);
    }

    void LinkCustomId(const std::string& customId, bool forceLink, DoneCallback onDone, ErrorCallback onError) override {
        if (Refused("LinkCustomId", onError)) return;
        customIdLinks.push_back({customId, forceLink});
        // The next GetAccountInfo reports this id. Device and social links are recorded but leave
        // the account unchanged.
        account.customId = customId;
        Later(onDone);
    }
    void LinkDeviceId(const std::string& deviceId, const std::string&, const std::string&, bool forceLink, DoneCallback onDone,
                      ErrorCallback onError) override {
        if (Refused("LinkDeviceId", onError)) return;
        deviceLinks.push_back({deviceId, forceLink});
        Later(onDone);
    }
    void LinkSocial(const std::string& accessToken, bool forceLink, DoneCallback onDone, ErrorCallback onError) override {
        if (Refused("LinkSocial", onError)) return;
        socialLinks.push_back({accessToken, forceLink});
        Later(onDone);
    }
    void GetAccountInfo(std::function<void(const AccountInfo&)> onResult, ErrorCallback onError) override {
        if (Refused("GetAccountInfo", onError)) return;
        Later(onResult, account);
    }
    void GetTitleData(const std::vector<std::string>& keys, std::function<void(const std::map<std::string, std::string>&)> onResult,
                      ErrorCallback onError) override {
        if (Refused("GetTitleData", onError)) return;
        std::map<std::string, std::string> out;
        for (const auto& key : keys)
            if (auto it = titleData.find(key); it != titleData.end()) out.insert(*it);
        // An empty key list asks for all the title data; otherwise the answer holds the requested
        // keys that exist.
        Later(onResult, keys.empty() ? titleData : out);
    }
    void GetCatalogItems(const std::string&, std::function<void(const std::vector<CatalogItem>&)> onResult,
                         ErrorCallback onError) override {
        if (Refused("GetCatalogItems", onError)) return;
        Later(onResult, catalog);
    }
    void GetUserInventory(std::function<void(const Inventory&)> onResult, ErrorCallback onError) override {
        if (Refused("GetUserInventory", onError)) return;
        Later(onResult, inventory);
    }
    void GetTitleNews(int32_t, std::function<void(const std::vector<NewsItem>&)> onResult, ErrorCallback onError) override {
        if (Refused("GetTitleNews", onError)) return;
        Later(onResult, news);
    }
    void RegisterForAndroidPush(const std::string& token, DoneCallback onDone, ErrorCallback onError) override {
        if (Refused("RegisterForAndroidPush", onError)) return;
        pushTokens.push_back(token);
        Later(onDone);
    }
    void ConsumeItem(const std::string& itemInstanceId, int32_t count, std::function<void(const std::string&, int32_t)> onResult,
                     ErrorCallback onError) override {
        if (Refused("ConsumeItem", onError)) return;
        // The inventory is not touched, and the answer gives 0 remaining uses whatever the count;
        // a test that needs the item gone must edit inventory itself.
        consumed.emplace_back(itemInstanceId, count);
        Later(onResult, itemInstanceId, int32_t{0});
    }
    void SubtractUserVirtualCurrency(const std::string& code, int32_t amount, std::function<void(const CurrencyChange&)> onResult,
                                     ErrorCallback onError) override {
        if (Refused("SubtractUserVirtualCurrency", onError)) return;
        // An unknown currency starts at 0 here, and nothing stops the balance from going negative.
        // Taking 30 from 100 records a balance of 70 and a change of -30; taking 5 from an unknown
        // code records -5 and -5.
        int32_t& balance = inventory.virtualCurrency[code];
        balance -= amount;
        subtractions.push_back({code, balance, -amount});
        Later(onResult, subtractions.back());
    }
    void GetPlayerStatistics(const std::vector<std::string>&, std::function<void(const std::vector<Statistic>&)> onResult,
                             ErrorCallback onError) override {
        if (Refused("GetPlayerStatistics", onError)) return;
        // The requested names are ignored: the whole list is the answer.
        Later(onResult, statistics);
    }
    void GetLeaderboard(const std::string&, int32_t, int32_t, std::function<void(const Leaderboard&)> onResult,
                        ErrorCallback onError) override {
        if (Refused("GetLeaderboard", onError)) return;
        // The statistic's name and the range are ignored, and GetLeaderboardAroundPlayer gives the
        // same list, so a test sets exactly the rows it wants back.
        Later(onResult, Leaderboard{leaderboard, leaderboardNextReset});
    }
    void GetLeaderboardAroundPlayer(const std::string&, int32_t,
                                    std::function<void(const Leaderboard&)> onResult,
                                    ErrorCallback onError) override {
        if (Refused("GetLeaderboardAroundPlayer", onError)) return;
        Later(onResult, Leaderboard{leaderboard, leaderboardNextReset});
    }
    void GetPlayerSegments(std::function<void(const std::vector<Segment>&)> onResult, ErrorCallback onError) override {
        if (Refused("GetPlayerSegments", onError)) return;
        Later(onResult, segments);
    }

private:
    // The arguments are taken by value, so an answer holds the fields as they were at the call: a
    // catalog replaced before the queue runs does not change an answer already on its way. A null
    // callback is skipped when its turn comes.
    template <class Callback, class... Args>
    static void Later(const Callback& callback, Args... args) {
        engine::MainThreadQueue::Enqueue([callback, args...] {
            if (callback) callback(args...);
        });
    }
    std::optional<platform::BackendError> Failure(const std::string& operation) {
        auto it = failures.find(operation);
        // A queue used up by earlier calls stays in the map, hence the check for an empty one
        // besides a missing one.
        if (it == failures.end() || it->second.empty()) return std::nullopt;
        platform::BackendError error = it->second.front();
        it->second.pop_front();
        return error;
    }
    // Records the operation; true (with the error on its way) when it is to fail.
    bool Refused(const std::string& operation, const ErrorCallback& onError) {
        // Recorded before the outcome is known, so refused operations are in the list too. Callers
        // must return at once on true, before they record or change anything else, as the error is
        // already posted.
        requests.push_back(operation);
        if (auto error = Failure(operation)) {
            Later(onError, *error);
            return true;
        }
        return false;
    }
};

} // namespace tw::test
