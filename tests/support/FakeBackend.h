#pragma once
// A backend for tests: a login succeeds when loginSucceeds says so, and a server function
// answers from the handler set for its name (a name without one fails the call). Every login
// and every function call is recorded, and the player's data is a plain map. Logins answer at
// once; function and data answers arrive through the main-thread queue, as a service's would.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "platform/Backend.h"
#include "platform/Service.h"

namespace tw::test {

class FakeBackend : public platform::Backend {
public:
    using Handler = std::function<FunctionResult(const std::string& argumentsJson)>;
    struct Call {
        std::string name;
        std::string argumentsJson;
    };

    bool loginSucceeds = false;
    bool loggedIn = false;
    std::map<std::string, Handler> functions;
    std::vector<LoginRequest> logins;  // every login asked for, in order
    std::vector<Call> calls;           // every server function asked for, in order
    std::map<std::string, std::string> userData;
    bool userDataFails = false;

    // A fresh fake in the backend's slot, until the next reset.
    static FakeBackend& Install() { return platform::Service<platform::Backend>::Install(std::make_unique<FakeBackend>()); }

    int Calls(const std::string& name) const {
        int n = 0;
        for (const Call& c : calls) n += c.name == name;
        return n;
    }

    void Login(const LoginRequest& request, LoginCallback onSuccess, ErrorCallback onError) override {
        logins.push_back(request);
        if (!loginSucceeds) {
            if (onError) onError({1001, "login refused"});
            return;
        }
        loggedIn = true;
        if (onSuccess) onSuccess({"fake-player", false});
    }
    bool IsClientLoggedIn() const override { return loggedIn; }
    void ExecuteFunction(const std::string& name, const std::string& argumentsJson, FunctionCallback onResult,
                         ErrorCallback onError) override {
        calls.push_back({name, argumentsJson});
        auto it = functions.find(name);
        if (it == functions.end()) {
            engine::MainThreadQueue::Enqueue([name, onError] {
                if (onError) onError({0, "no handler for " + name});
            });
            return;
        }
        FunctionResult result = it->second(argumentsJson);
        engine::MainThreadQueue::Enqueue([result, onResult] {
            if (onResult) onResult(result);
        });
    }
    void UpdateUserData(const std::map<std::string, std::string>& data, const std::vector<std::string>& keysToRemove, bool,
                        DoneCallback onDone, ErrorCallback onError) override {
        if (userDataFails || !loggedIn) {
            engine::MainThreadQueue::Enqueue([onError] {
                if (onError) onError({1074, "no session"});
            });
            return;
        }
        for (const auto& [key, value] : data) userData[key] = value;
        for (const auto& key : keysToRemove) userData.erase(key);
        engine::MainThreadQueue::Enqueue([onDone] {
            if (onDone) onDone();
        });
    }
    void GetUserData(const std::vector<std::string>& keys, std::function<void(const std::map<std::string, DataValue>&)> onResult,
                     ErrorCallback onError) override {
        if (userDataFails || !loggedIn) {
            engine::MainThreadQueue::Enqueue([onError] {
                if (onError) onError({1074, "no session"});
            });
            return;
        }
        std::map<std::string, DataValue> out;
        for (const auto& key : keys)
            if (auto it = userData.find(key); it != userData.end()) out[key] = {it->second, "Private", 0};
        engine::MainThreadQueue::Enqueue([onResult, out] {
            if (onResult) onResult(out);
        });
    }
};

} // namespace tw::test
