#pragma once
// The backend's server functions, called by name with a JSON argument object. The backend
// service itself is not built yet: a function answers only when something has registered a
// handler for its name (tests do); otherwise the call fails. Answers arrive on the main thread.
#include <functional>
#include <optional>
#include <string>

namespace platform {

class BackendFunctions {
public:
    // The answer of a function that ran: a script error, or its result as JSON text (none when
    // the function returned nothing).
    struct Result {
        std::optional<std::string> error;
        std::optional<std::string> functionResult;
    };
    using Handler = std::function<Result(const std::string& argumentsJson)>;
    using ResultCallback = std::function<void(const Result&)>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    static void Register(const std::string& name, Handler handler);
    // onResult when the function ran, onError when the call itself failed.
    static void Execute(const std::string& name, const std::string& argumentsJson, ResultCallback onResult,
                        ErrorCallback onError);

    static void ResetForTests();
};

} // namespace platform
