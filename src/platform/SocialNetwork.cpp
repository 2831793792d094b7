/*
 * Stands in for a social network where there is none: queries answer no or empty, and a login
 * fails through the main-thread queue.
 */
#include "platform/SocialNetwork.h"

#include "engine/MainThreadQueue.h"

namespace platform {

namespace {
class NoSocialNetwork final : public SocialNetwork {
public:
    void Init(std::function<void()>) override {}
    bool IsInitialized() const override { return false; }
    bool IsLoggedIn() const override { return false; }
    void Login(const std::vector<std::string>&, std::function<void(const LoginResult&)> onDone) override {
        // Copies the callback, as the caller's may be gone when the queue runs it.
        engine::MainThreadQueue::Enqueue([onDone] {
            if (onDone) onDone({false, "", "", "no social network"});
        });
    }
    void Logout() override {}
    std::string AccessToken() const override { return ""; }
    void ActivateApp() override {}
    bool Share(const std::string&, const std::string&) override { return false; }
};
} // namespace

SocialNetwork& SocialNetwork::Offline() {
    // Built on the first call and shared by all callers; it holds no state.
    static NoSocialNetwork offline;
    return offline;
}

} // namespace platform
