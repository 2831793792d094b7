#include "platform/LocalSocialNetwork.h"

#include "engine/Clipboard.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace platform {

namespace {

class LocalSocial final : public SocialNetwork {
public:
    void Init(std::function<void()> onInitComplete) override {
        initialized_ = true;
        engine::MainThreadQueue::Enqueue([onInitComplete] {
            if (onInitComplete) onInitComplete();
        });
    }
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return !userId_.empty(); }
    void Login(const std::vector<std::string>&, std::function<void(const LoginResult&)> onDone) override {
        userId_ = "local-" + engine::Device::UniqueIdentifier();
        LoginResult result{true, userId_, "token-" + userId_, ""};
        engine::MainThreadQueue::Enqueue([onDone, result] {
            if (onDone) onDone(result);
        });
    }
    void Logout() override { userId_.clear(); }
    std::string AccessToken() const override { return userId_.empty() ? "" : "token-" + userId_; }
    void ActivateApp() override {}
    bool Share(const std::string& text, const std::string& link) override {
        engine::Clipboard::SetText(link.empty() ? text : text + " " + link);
        engine::Debug::Log("Shared to the clipboard: " + text);
        return true;
    }

private:
    bool initialized_ = false;
    std::string userId_;
};

} // namespace

std::unique_ptr<SocialNetwork> LocalSocialNetwork() { return std::make_unique<LocalSocial>(); }

} // namespace platform
