#pragma once
// The game backend as the game sees it: a session made by logging in with the device's id or a
// custom id, and server functions called by name with a JSON argument object. Every answer
// arrives on the main thread. The offline backend (no service installed) refuses every login and
// fails every call, the way an unreachable service does.
//
// This is the first part of the interface; the backend's own implementations (embedded, HTTP
// client) extend it with per-player data, title data, statistics, news and the catalogue.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct BackendError {
    int32_t code = 0;  // the service's error code; 0 when the service could not be reached
    std::string message;
};

class Backend {
public:
    struct LoginRequest {
        std::string titleId;
        // Exactly one of the two ids is used: the custom id when it is not empty.
        std::string deviceId;
        std::string customId;
        std::string operatingSystem;
        std::string deviceModel;
        bool createAccount = false;
    };
    struct LoginResult {
        std::string playerId;
        bool newlyCreated = false;
    };
    // The answer of a server function that ran: a script error, or its result as JSON text (none
    // when the function returned nothing).
    struct FunctionResult {
        std::optional<std::string> error;
        std::optional<std::string> functionResult;
    };
    using LoginCallback = std::function<void(const LoginResult&)>;
    using FunctionCallback = std::function<void(const FunctionResult&)>;
    using ErrorCallback = std::function<void(const BackendError&)>;

    virtual ~Backend() = default;

    // onSuccess with the session's player id, or onError.
    virtual void Login(const LoginRequest& request, LoginCallback onSuccess, ErrorCallback onError) = 0;
    virtual bool IsClientLoggedIn() const = 0;
    // onResult when the function ran (also with a script error), onError when the call failed.
    virtual void ExecuteFunction(const std::string& name, const std::string& argumentsJson, FunctionCallback onResult,
                                 ErrorCallback onError) = 0;

    static Backend& Offline();
};

} // namespace platform
