/*
 * Keeps a table of named commands and a list of calls waiting for the main scene. Both ways of
 * running a command validate it first, so a refused call neither acts nor waits. A call made
 * outside the main scene is stored with its arguments and run from the scene's start event, in the
 * order of queueing.
 */
#include "DevelopmentBuild.h"
// The developer tools exist only in builds that have them (not in the release preset).
#if TW_DEVELOPMENT_BUILD

#include "debug/DebugCommands.h"

#include <map>
#include <utility>

#include "core/SceneController.h"
#include "engine/Delegate.h"
#include "engine/Log.h"

namespace {

struct Command {
    DebugCommands::Check check;
    DebugCommands::Action run;
};

struct State {
    std::map<std::string, Command> commands;
    std::vector<std::pair<std::string, DebugCommands::Args>> pending;  // waiting for the main scene
};

// Built on first use, so a registration made during static initialisation finds a live map.
State& S() {
    static State s;
    return s;
}

void RunPending() {
    SceneController::OnMainSceneStart.Remove(engine::Action(&RunPending));
    // The list is moved out first, so a command that queues another one does not change the list
    // being walked.
    auto pending = std::move(S().pending);
    S().pending.clear();
    for (const auto& [name, args] : pending)
        if (auto error = DebugCommands::Run(name, args)) engine::Debug::LogWarning("Debug command " + name + ": " + *error);
}

} // namespace

void DebugCommands::Register(const std::string& name, Check check, Action run) {
    S().commands[name] = {std::move(check), std::move(run)};
}

bool DebugCommands::Has(const std::string& name) { return S().commands.count(name) > 0; }

std::optional<std::string> DebugCommands::Validate(const std::string& name, const Args& args) {
    auto it = S().commands.find(name);
    if (it == S().commands.end()) return "no debug command " + name;
    // A command registered with an empty check accepts any arguments.
    return it->second.check ? it->second.check(args) : std::nullopt;
}

std::optional<std::string> DebugCommands::Run(const std::string& name, const Args& args) {
    if (auto error = Validate(name, args)) return error;
    Command command = S().commands.at(name);  // a command may register others while it runs
    if (command.run) command.run(args);
    return std::nullopt;
}

std::optional<std::string> DebugCommands::RunInMainScene(const std::string& name, const Args& args) {
    if (auto error = Validate(name, args)) return error;
    if (SceneController::IsMainScene()) return Run(name, args);
    S().pending.emplace_back(name, args);
    // Removing before adding keeps one subscription: three waiting calls still give one
    // RunPending.
    SceneController::OnMainSceneStart.Remove(engine::Action(&RunPending));
    SceneController::OnMainSceneStart.Add(engine::Action(&RunPending));
    return std::nullopt;
}

void DebugCommands::ResetForTests() {
    S().commands.clear();
    S().pending.clear();
}

#endif // TW_DEVELOPMENT_BUILD
