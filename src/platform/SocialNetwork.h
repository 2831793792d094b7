#pragma once
// The social network's SDK as the game uses it: start-up, the player's account there (login for
// account linking, logout, the access token), app activation and sharing. Callbacks arrive on the
// main thread. The offline SDK never finishes starting, nobody logs in and nothing is shared.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class SocialNetwork {
public:
    struct LoginResult {
        bool success = false;
        std::string userId;
        std::string accessToken;
        std::string error;
    };

    virtual ~SocialNetwork() = default;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void Login(const std::vector<std::string>& readPermissions, std::function<void(const LoginResult&)> onDone) = 0;
    virtual void Logout() = 0;
    // The logged-in player's access token; empty when nobody is logged in.
    virtual std::string AccessToken() const = 0;
    virtual void ActivateApp() = 0;
    // Whether what is shared lands on the clipboard (a desktop without share sheets), so that
    // the game tells the player it was copied.
    virtual bool CopiesToClipboard() const { return false; }
    // Shares a text with a link; true when it was handed on.
    virtual bool Share(const std::string& text, const std::string& link) = 0;
    // An app request inviting friends; true when it was handed on. None by default.
    virtual bool AppRequest(const std::string& /*message*/) { return false; }
    // The device's share sheet with a subject and a message (the platform's, beside the network);
    // true when it opened. None by default.
    virtual bool NativeShare(const std::string& /*subject*/, const std::string& /*message*/) { return false; }
    // Shares a picture with a text: `write` puts the picture as a PNG file at the path it is given
    // and says whether it did. True when the picture was handed on. None by default.
    virtual bool SharePicture(const std::string& /*text*/, const std::function<bool(const std::string& pngPath)>& /*write*/) {
        return false;
    }

    static SocialNetwork& Offline();
};

} // namespace platform
