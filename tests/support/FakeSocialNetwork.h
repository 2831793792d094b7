#pragma once
// A social network for tests: it starts at once (the completion runs inside Init), and a login
// succeeds when loginSucceeds says so, a picture is shared when pictureShared says so. Counts what
// it is asked.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Service.h"
#include "platform/SocialNetwork.h"

namespace tw::test {

class FakeSocialNetwork : public platform::SocialNetwork {
public:
    bool initialized = false;
    bool loggedIn = false;
    bool loginSucceeds = true;
    int activations = 0;
    std::vector<std::string> shared;
    std::vector<std::string> pictures;  // the texts of the pictures shared
    bool pictureShared = true;
    std::function<void()> whileSharing;  // runs as a picture is handed over

    static FakeSocialNetwork& Install() {
        return platform::Service<platform::SocialNetwork>::Install(std::make_unique<FakeSocialNetwork>());
    }

    void Init(std::function<void()> onInitComplete) override {
        initialized = true;
        if (onInitComplete) onInitComplete();
    }
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    void Login(const std::vector<std::string>&, std::function<void(const LoginResult&)> onDone) override {
        loggedIn = loginSucceeds;
        if (onDone) onDone({loginSucceeds, loginSucceeds ? "fake-friend" : "", "", loginSucceeds ? "" : "refused"});
    }
    void Logout() override { loggedIn = false; }
    std::string AccessToken() const override { return loggedIn ? "fake-token" : ""; }
    void ActivateApp() override { ++activations; }
    bool Share(const std::string& text, const std::string& link) override {
        shared.push_back(text + " " + link);
        return true;
    }
    bool SharePicture(const std::string& text, const std::function<bool(const std::string&)>&) override {
        pictures.push_back(text);
        if (whileSharing) whileSharing();
        return pictureShared;
    }
};

} // namespace tw::test
