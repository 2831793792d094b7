#pragma once
// The backend session: logs in through the installed backend with the device's id or, once the
// account is linked, with the custom id, and holds the login gate that every backend call of the
// game passes. Main thread only; two logins may run at once, and the last to succeed leaves its
// player id. The custom id is a login credential: it never goes into a log line or analytics.
#include <functional>
#include <optional>
#include <string>

class PFAuthController {
public:
    using Callback = std::function<void()>;

    // The backend title this build talks to, from the stored setting "BackendTitleId" (default: the
    // built-in title); an empty setting means no backend, and start-up goes on without a session.
    static std::string TitleId();

    // Not forced with a session: successCallback at once, nothing sent. Otherwise logs in with the
    // custom id when one is stored (the device id is not sent; an unknown custom id fails), else
    // with the device id, making the account on its first login. A device id that is empty or only
    // zeros offers the link popup and logs in with nothing: failCallback. Success keeps the player
    // id in GameData::playfabID, gives it to analytics and asks for the news; failure calls
    // failCallback, then reports "Auth-DeviceID" or "Auth-CustomID". Either callback may be empty.
    static void PlayFabAuth(bool forcedLogin, const Callback& successCallback, const Callback& failCallback);

    static bool IsClientLoggedIn();

    // A forced new login; callback runs when it succeeds, a failed login calls nothing.
    static void AuthRetryWithCallback(const Callback& callback);

    // The login gate: true when a session exists. Without one a first attempt (retryCall false)
    // logs in (forced) and runs `again` once that succeeds, which repeats the call as a retry; a
    // retry without a session gives up silently. Either way the caller stops for now.
    static bool SessionGate(bool retryCall, const Callback& again);

    // The string stored under key in a JSON object of strings; nothing when the key is absent or
    // the text is no such object.
    static std::optional<std::string> ExtractCloudScriptValue(const std::string& key, const std::string& webResponse);

    static void ResetForTests();
};
