#pragma once
// Fixture of the backend session's tests: a new player on the default balance, a scripted
// backend (FakeBackend) and the analytics fake, a device with an id of its own, and helpers that
// answer a server function and let the answers reach the main thread.
#include <string>

#include <nlohmann/json.hpp>

#include "core/PlatformController.h"
#include "engine/MainThreadQueue.h"
#include "state/EconomyTest.h"
#include "support/FakeAnalytics.h"
#include "support/FakeBackend.h"

namespace tw::test {

class BackendTest : public EconomyTest {
protected:
    using Json = nlohmann::json;
    using Result = platform::Backend::FunctionResult;

    void SetUp() override {
        EconomyTest::SetUp();
        backend = &FakeBackend::Install();
        analytics = &FakeAnalytics::Install();
        PlatformController::secureDeviceId = [] { return std::string("0123456789abcdef0123456789abcdef"); };
    }
    // A session exists, and a new login would succeed too.
    void LogIn() {
        backend->loginSucceeds = true;
        backend->loggedIn = true;
    }
    // The function answers with this JSON object as its result.
    void Answer(const std::string& function, const Json& result) {
        backend->functions[function] = [text = result.dump()](const std::string&) { return Result{std::nullopt, text}; };
    }
    void Answer(const std::string& function, Result result) {
        backend->functions[function] = [result](const std::string&) { return result; };
    }
    // Lets queued answers (and the workers they start) reach the main thread.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            engine::WorkerThreads::JoinAll();
            Frames(1);
        }
    }
    int Errors(const std::string& content) const {
        int n = 0;
        for (const auto& e : analytics->events)
            if (e.name == "Error" && std::get<std::string>(e.parameters.at("content")) == content) ++n;
        return n;
    }
    // The "type" of the last "Error" event with that content, or "".
    std::string LastErrorType(const std::string& content) const {
        std::string type;
        for (const auto& e : analytics->events)
            if (e.name == "Error" && std::get<std::string>(e.parameters.at("content")) == content)
                type = std::get<std::string>(e.parameters.at("type"));
        return type;
    }

    FakeBackend* backend = nullptr;
    FakeAnalytics* analytics = nullptr;
};

} // namespace tw::test
