/*
 * Entries reach the engine's log at three levels: plain, warning and error. The overloads with a
 * context add the object's name to the text and pass it to the plain overload of the same level,
 * so the engine gets nothing but a string.
 */
#include "debug/D.h"

// Only a build with the developer tools has the development log.
#if TW_DEVELOPMENT_BUILD

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

namespace {
// "no path" with an object named Chest becomes "no path (Chest)"; a null context leaves the
// message as it is.
std::string WithContext(const std::string& message, const engine::Object* context) {
    return context ? message + " (" + context->name() + ")" : message;
}
} // namespace

void D::Log(const std::string& message) { engine::Debug::Log(message); }
void D::Log(const std::string& message, const engine::Object* context) { Log(WithContext(message, context)); }
void D::LogWarning(const std::string& message) { engine::Debug::LogWarning(message); }
void D::LogWarning(const std::string& message, const engine::Object* context) { LogWarning(WithContext(message, context)); }
void D::LogError(const std::string& message) { engine::Debug::LogError(message); }
void D::LogError(const std::string& message, const engine::Object* context) { LogError(WithContext(message, context)); }
void D::LogCriticalError(const std::string& message) { LogError(message); }
// Only the text of what() is logged, not the exception's type.
void D::LogException(const std::exception& e) { LogError(std::string("Exception: ") + e.what()); }
void D::LogException(const std::exception& e, const engine::Object* context) {
    LogError(std::string("Exception: ") + e.what(), context);
}

void D::LogRect(const engine::RectTransform& rect) {
    using engine::text::FormatFloat;
    const engine::Vector2 min = rect.offsetMin(), max = rect.offsetMax();
    // The numbers are turned into text first, so the placeholders need no format of their own.
    LogFormat("offsetMin={0}:{1}  offsetMax={2}:{3}", FormatFloat(min.x), FormatFloat(min.y), FormatFloat(max.x),
              FormatFloat(max.y));
    LogFormat("aPos={0}:{1}", FormatFloat(rect.anchoredPosition.x), FormatFloat(rect.anchoredPosition.y));
}

#endif
