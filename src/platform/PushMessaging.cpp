/*
 * Two implementations of push messaging: one whose dependency check answers false and whose
 * setters do nothing, and one that answers true and hands its stored token to the handler. Answers
 * go through the main-thread queue, so no handler runs inside the call that passed it in.
 */
#include "platform/PushMessaging.h"

#include "engine/MainThreadQueue.h"

namespace platform {

namespace {

class Unavailable final : public PushMessaging {
public:
    void CheckAndFixDependencies(std::function<void(bool)> onDone) override {
        if (onDone) engine::MainThreadQueue::Enqueue([onDone] { onDone(false); });
    }
    void SetTokenReceived(TokenHandler) override {}
    void SetMessageReceived(MessageHandler) override {}
};

class Local final : public PushMessaging {
public:
    explicit Local(std::string token) : token_(std::move(token)) {}
    void CheckAndFixDependencies(std::function<void(bool)> onDone) override {
        if (onDone) engine::MainThreadQueue::Enqueue([onDone] { onDone(true); });
    }
    void SetTokenReceived(TokenHandler handler) override {
        if (!handler) return;
        // The token is copied into the task, which can therefore run after this object is gone.
        engine::MainThreadQueue::Enqueue([handler, token = token_] { handler(token); });
    }
    void SetMessageReceived(MessageHandler) override {}

private:
    std::string token_;
};

} // namespace

PushMessaging& PushMessaging::Offline() {
    static Unavailable offline;
    return offline;
}

std::unique_ptr<PushMessaging> LocalPushMessaging(std::string deviceToken) {
    return std::make_unique<Local>(std::move(deviceToken));
}

} // namespace platform
