#pragma once
// The push-messaging SDK as the game uses it: a check of its dependencies (answered later, not
// necessarily on the main thread) and the handlers for the device token it issues and for the
// messages it delivers; setting a handler replaces the earlier one. Offline the dependencies are
// never available, so no token comes.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class PushMessaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const std::string& message)>;

    virtual ~PushMessaging() = default;
    virtual void CheckAndFixDependencies(std::function<void(bool available)> onDone) = 0;
    virtual void SetTokenReceived(TokenHandler handler) = 0;
    virtual void SetMessageReceived(MessageHandler handler) = 0;

    static PushMessaging& Offline();
};

// The push service on this machine: always available, it issues the device's token (given; the
// program gives a digest of the device id) on the main thread, once a token handler is set; no
// message ever comes.
std::unique_ptr<PushMessaging> LocalPushMessaging(std::string deviceToken);

} // namespace platform
