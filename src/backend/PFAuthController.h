#pragma once
// Makes sure a backend session exists, logging in through the installed backend with the
// device's id or, once the account is linked, with the custom id. A stand-in still: the link
// popup for a device without an id, the analytics user id, the news fetch and the error report of
// a failed login are not built yet.
#include <functional>
#include <string>

class PFAuthController {
public:
    using Callback = std::function<void()>;

    // The backend title this build talks to, from the stored setting "BackendTitleId" (default: the
    // built-in title); an empty setting means no backend, and start-up goes on without a session.
    static std::string TitleId();

    // Already logged in and not forced: onSuccess at once. Otherwise logs in with the device id
    // (no custom id stored) or with the custom id. With no custom id and a device id that is empty
    // or all zeros there is nothing to log in with: onFail, so that start-up still goes on. A
    // successful login keeps the session's player id in GameData::playfabID.
    static void PlayFabAuth(bool forcedLogin, const Callback& onSuccess, const Callback& onFail);

    // Whether the backend holds a session.
    static bool IsClientLoggedIn();

    // A forced new login; callback runs when it succeeds, a failed login calls nothing.
    static void AuthRetryWithCallback(const Callback& callback);
};
