#pragma once
// The shared reactions to backend errors: a session that is gone (1074 not authenticated, 1100
// invalid ticket, 1153 expired) is worth one new login and one more try; nothing else is.
#include <functional>

#include "platform/Backend.h"

class PFErrorHandler {
public:
    using Callback = std::function<void()>;

    // A session error on a first try: a forced login whose success runs callback. Else nothing.
    static void OnPlayFabError_withAuthRetry(const platform::BackendError& error, const Callback& callback, bool isRetry);
    static bool IsKnownAuthError(const platform::BackendError& error);
    // The cloud-save and linking results pass through here. The lines a server function logged
    // are the server's own diagnostics: they are walked and not shown.
    static void LogCloudScriptResult(const platform::Backend::FunctionResult& result);
    // Every failed backend call reported to analytics reaches the game's log too.
    static void LogFullErrorToConsole(const platform::BackendError& error);
};
