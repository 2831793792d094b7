/*
 * Keeps a table of handlers by name and runs the one asked for. The handler runs inside Execute,
 * but its result, like the error for an unknown name, goes through the main thread queue.
 */
#include "platform/BackendFunctions.h"

#include <map>

#include "engine/MainThreadQueue.h"

namespace platform {

namespace {
// Being local to a function, the table exists before its first use, even by a Register during
// static initialisation.
std::map<std::string, BackendFunctions::Handler>& Handlers() {
    static std::map<std::string, BackendFunctions::Handler> handlers;
    return handlers;
}
} // namespace

// A second handler for the same name replaces the first.
void BackendFunctions::Register(const std::string& name, Handler handler) { Handlers()[name] = std::move(handler); }

void BackendFunctions::Execute(const std::string& name, const std::string& argumentsJson, ResultCallback onResult,
                               ErrorCallback onError) {
    auto it = Handlers().find(name);
    if (it == Handlers().end()) {
        engine::MainThreadQueue::Enqueue([name, onError] {
            if (onError) onError("no backend service for " + name);
        });
        return;
    }
    Result result = it->second(argumentsJson);
    engine::MainThreadQueue::Enqueue([result, onResult] {
        if (onResult) onResult(result);
    });
}

void BackendFunctions::ResetForTests() { Handlers().clear(); }

} // namespace platform
