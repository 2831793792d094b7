#pragma once
// The development log: what the game says only to its developers. Call it through TW_D, as in
//   TW_D(LogWarning("chest roll " + std::to_string(roll)));
// A build without the developer tools (TW_DEVELOPMENT_BUILD 0, the release preset) never runs the
// call nor evaluates its arguments, and has no body of D at all: calling D:: directly there fails
// to link. Every entry goes to the engine's log; an entry with a context names its object.
#include <exception>
#include <string>
#include <string_view>

#include "DevelopmentBuild.h"
#include "engine/text/Format.h"

namespace engine {
class Object;
class RectTransform;
} // namespace engine

// The call is compiled in every build (so it stays correct) but discarded where `enabled` is 0.
#define TW_D_IF(enabled, call)         \
    do {                               \
        if constexpr (enabled) D::call; \
    } while (0)
#define TW_D(call) TW_D_IF(TW_DEVELOPMENT_BUILD, call)

class D {
public:
    // The build symbols that bring the development log in: the maker's development symbol and the
    // debug symbol, both standing here for TW_DEVELOPMENT_BUILD.
    static constexpr const char* BRELVOX_DEV_DEFINE = "BRELVOX_DEV";
    static constexpr const char* DEBUG_DEFINE = "DEBUG";

    static void Log(const std::string& message);
    static void Log(const std::string& message, const engine::Object* context);
    static void LogWarning(const std::string& message);
    static void LogWarning(const std::string& message, const engine::Object* context);
    static void LogError(const std::string& message);
    static void LogError(const std::string& message, const engine::Object* context);
    // The same entry as LogError.
    static void LogCriticalError(const std::string& message);
    static void LogException(const std::exception& e);
    static void LogException(const std::exception& e, const engine::Object* context);

    // string.Format's composite form: "{0}", "{1:F2}".
    template <class... A>
    static void LogFormat(std::string_view format, const A&... args) {
        Log(engine::text::StringFormat(format, {engine::text::FormatArg(args)...}));
    }
    template <class... A>
    static void LogFormat(const engine::Object* context, std::string_view format, const A&... args) {
        Log(engine::text::StringFormat(format, {engine::text::FormatArg(args)...}), context);
    }
    template <class... A>
    static void LogWarningFormat(std::string_view format, const A&... args) {
        LogWarning(engine::text::StringFormat(format, {engine::text::FormatArg(args)...}));
    }
    template <class... A>
    static void LogWarningFormat(const engine::Object* context, std::string_view format, const A&... args) {
        LogWarning(engine::text::StringFormat(format, {engine::text::FormatArg(args)...}), context);
    }
    template <class... A>
    static void LogErrorFormat(std::string_view format, const A&... args) {
        LogError(engine::text::StringFormat(format, {engine::text::FormatArg(args)...}));
    }
    template <class... A>
    static void LogErrorFormat(const engine::Object* context, std::string_view format, const A&... args) {
        LogError(engine::text::StringFormat(format, {engine::text::FormatArg(args)...}), context);
    }

    // Two entries: "offsetMin=x:y  offsetMax=x:y", then "aPos=x:y".
    static void LogRect(const engine::RectTransform& rect);
};
