#pragma once
// A backend for tests: a login succeeds when loginSucceeds says so, and a server function
// answers from the handler set for its name (a name without one fails the call). Logins answer
// at once; function answers arrive through the main-thread queue, as a service's would.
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

    bool loginSucceeds = false;
    bool loggedIn = false;
    std::map<std::string, Handler> functions;
    std::vector<LoginRequest> logins;  // every login asked for, in order

    // A fresh fake in the backend's slot, until the next reset.
    static FakeBackend& Install() { return platform::Service<platform::Backend>::Install(std::make_unique<FakeBackend>()); }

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
};

} // namespace tw::test
