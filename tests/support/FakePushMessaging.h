#pragma once
// A push-messaging SDK for tests: answers its dependency check at once with `available` (on a
// thread of its own with `answerOnThread`), keeps the token handler it is given, and issues a
// token when the test says so. Counts the checks.
#include <memory>
#include <string>
#include <thread>

#include "platform/PushMessaging.h"
#include "platform/Service.h"

namespace tw::test {

class FakePushMessaging : public platform::PushMessaging {
public:
    bool available = true;
    bool answerOnThread = false;
    int checks = 0;
    TokenHandler onToken;
    MessageHandler onMessage;

    static FakePushMessaging& Install() {
        return platform::Service<platform::PushMessaging>::Install(std::make_unique<FakePushMessaging>());
    }
    void Issue(const std::string& token) const {
        if (onToken) onToken(token);
    }

    void CheckAndFixDependencies(std::function<void(bool)> onDone) override {
        ++checks;
        if (!onDone) return;
        if (answerOnThread) std::thread([&onDone, this] { onDone(available); }).join();
        else onDone(available);
    }
    void SetTokenReceived(TokenHandler handler) override { onToken = std::move(handler); }
    void SetMessageReceived(MessageHandler handler) override { onMessage = std::move(handler); }
};

} // namespace tw::test
