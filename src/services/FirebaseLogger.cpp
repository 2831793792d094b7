/*
 * Forwards analytics events, user properties and the player id to the mobile-analytics service.
 * LogEvent looks up the event's name, handles screen changes separately, and otherwise builds a
 * new parameter list with mapped names and values sorted into numbers and texts. That sorting
 * works on the output of AnalyticsText, not on the value's original type.
 */
#include "services/FirebaseLogger.h"

#include <charconv>
#include <cmath>

#include "platform/Service.h"

namespace {

platform::MobileAnalytics& SdkFirebaseLogger() { return platform::Service<platform::MobileAnalytics>::Get(); }

// Read in the invariant form, whatever the device's number format, so that one event carries the
// same numbers on every device.
bool ReadsAsNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it can't use, so ptr must have reached the end:
    // "12abc" fails, "1e3" reads as 1000. The isfinite test keeps "inf" and "nan" as text.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

} // namespace

const std::map<std::string, std::string>& FirebaseLogger::FirebaseEventMapping() {
    static const std::map<std::string, std::string> table{{"AppOpen", "app_open"},
                                                          {"AchievementUnlocked", "unlock_achievement"},
                                                          {"PurchaseInit", "begin_checkout"},
                                                          {"PurchaseSuccess", "ecommerce_purchase"},
                                                          {"ShareInit", "share"}};
    return table;
}

const std::map<std::string, std::string>& FirebaseLogger::FirebaseParameterMapping() {
    // Only "currency_name" and "type" change here; the other entries map to themselves, which
    // gives the same result as not being listed.
    static const std::map<std::string, std::string> table{
        {"achievement_id", "achievement_id"}, {"value", "value"}, {"currency", "currency"},
        {"currency_name", "virtual_currency_name"}, {"transaction_id", "transaction_id"}, {"score", "score"},
        {"level", "level"}, {"content", "content"}, {"type", "content_type"}};
    return table;
}

void FirebaseLogger::_Init() {
    // Runs before the platform type is set, so the base setup cannot replace it.
    PlatformLoggerBaseObject::_Init();
    m_platformType = AnalyticsPlatform::Firebase;
}

void FirebaseLogger::SetupPlayerId(const std::string& playerId) {
    // An empty id is not passed on.
    if (!playerId.empty()) SdkFirebaseLogger().SetUserId(playerId);
}

void FirebaseLogger::UpdateUserProperty(const std::string& name, const std::string& value) {
    SdkFirebaseLogger().SetUserProperty(name, value);
}

void FirebaseLogger::LogEvent(const std::string& name, const AnalyticsParams& parameters) {
    const auto mapped = FirebaseEventMapping().find(name);
    // Refers either to the caller's name or to an entry of the static table; both outlive this
    // call, so no copy is needed.
    const std::string& sent = mapped == FirebaseEventMapping().end() ? name : mapped->second;
    // Tests the game's own name, not the mapped one. A screen event lacking either entry falls
    // through and is logged like any other event.
    if (name == AnalyticsEvent::ScreenEvent && parameters.contains("screen_name") && parameters.contains("screen_class")) {
        SdkFirebaseLogger().SetCurrentScreen(AnalyticsText(parameters.at("screen_name")), AnalyticsText(parameters.at("screen_class")));
        return;
    }
    AnalyticsParams list;
    for (const auto& [key, value] : parameters) {
        const std::string text = AnalyticsText(value);
        if (text.empty()) continue;
        const auto renamed = FirebaseParameterMapping().find(key);
        const std::string& as = renamed == FirebaseParameterMapping().end() ? key : renamed->second;
        double number = 0;
        // A string made of digits also becomes a number, so "0042" goes as 42, while true goes as
        // the text "True". If two keys end up with the same name, emplace keeps the one met first.
        if (ReadsAsNumber(text, number)) list.emplace(as, number);
        else list.emplace(as, text);
    }
    SdkFirebaseLogger().LogEvent(sent, list);
}
