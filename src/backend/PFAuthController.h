#pragma once
// Makes sure a backend session exists. There is no backend service yet: a login can only
// succeed when something has configured the title and said that logins succeed (tests do).
#include <functional>
#include <string>

class PFAuthController {
public:
    using Callback = std::function<void()>;

    // The backend title this build talks to, from the stored setting "BackendTitleId"; empty (the
    // default) means no backend is configured, and start-up goes on without a session.
    static std::string TitleId();

    // Already logged in and not forced: onSuccess at once. Otherwise logs in with the device id
    // (no custom id stored) or with the custom id. With no custom id and a device id that is empty
    // or all zeros there is nothing to log in with: onFail, so that start-up still goes on.
    static void PlayFabAuth(bool forcedLogin, const Callback& onSuccess, const Callback& onFail);

    static bool IsClientLoggedIn() { return loggedIn_; }

    // A forced new login; callback runs when it succeeds, a failed login calls nothing.
    static void AuthRetryWithCallback(const Callback& callback);

    // Stand-in for the backend's answer to a login attempt.
    static inline bool loginSucceeds = false;
    static void ResetForTests();

private:
    static inline bool loggedIn_ = false;
};
