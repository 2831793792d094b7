#pragma once
// Developer commands by name, with text arguments: the program runs them from its options (the
// option "--gear LEVEL" runs "gear LEVEL"), the test menus will run them from their buttons. The
// subsystems' registration units register them; nothing in the game depends on them. Main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class DebugCommands {
public:
    using Args = std::vector<std::string>;
    // Checks the arguments without acting: an error message, or nothing when they are good.
    using Check = std::function<std::optional<std::string>(const Args&)>;
    using Action = std::function<void(const Args&)>;

    static void Register(const std::string& name, Check check, Action run);
    static bool Has(const std::string& name);
    // An error message for an unknown command or refused arguments, nothing when they would run.
    static std::optional<std::string> Validate(const std::string& name, const Args& args);
    // Runs the command now; refused like Validate, without acting.
    static std::optional<std::string> Run(const std::string& name, const Args& args);
    // Runs the command once the main scene has started (at once when it is running already);
    // refused like Validate, and then never queued.
    static std::optional<std::string> RunInMainScene(const std::string& name, const Args& args);

    static void ResetForTests();
};
