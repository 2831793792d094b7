/*
 * Translates the game's analytics events into calls on the social network's SDK. LogEvent first
 * diverts app openings and purchases to their own methods, then copies the remaining events'
 * parameters under mapped names and sends them with an amount. The two mapping tables decide the
 * names, and a name missing from them goes out unchanged. AnalyticsText also serves
 * FirebaseLogger, so a change to its output reaches both loggers.
 */
#include "services/FBAppEventLogger.h"

#include "engine/text/Format.h"
#include "platform/Service.h"
#include "platform/SocialNetwork.h"

namespace {

platform::SocialAppEvents& AppEvents() { return platform::Service<platform::SocialAppEvents>::Get(); }
bool SdkStarted() { return platform::Service<platform::SocialNetwork>::Get().IsInitialized(); }

std::string Renamed(const std::map<std::string, std::string>& table, const std::string& name) {
    const auto it = table.find(name);
    return it == table.end() ? name : it->second;
}

// The network sums single-precision amounts; only a double entry counts, integers give 0.
float DoubleEntryOrZero(const AnalyticsParams& parameters, const char* key) {
    const auto it = parameters.find(key);
    if (it == parameters.end()) return 0.0f;
    if (const auto* d = std::get_if<double>(&it->second)) return static_cast<float>(*d);
    return 0.0f;
}

} // namespace

std::string AnalyticsText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The bool and double branches must come before the last one: std::to_string would
            // also accept them, but would write true as "1" and a double with six fixed decimals.
            if constexpr (std::is_same_v<V, std::string>) return v;
            else if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, double>) return engine::text::FormatDouble(v);
            else return std::to_string(v);
        },
        value);
}

const std::map<std::string, std::string>& FBAppEventLogger::FacebookEventMapping() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::map<std::string, std::string> table{{"AchievementUnlocked", "fb_mobile_achievement_unlocked"},
                                                          {"PurchaseInit", "fb_mobile_initiated_checkout"},
                                                          {"Rated", "fb_mobile_rate"}};
    return table;
}

const std::map<std::string, std::string>& FBAppEventLogger::FacebookParameterMapping() {
    static const std::map<std::string, std::string> table{{"content", "fb_content_id"},
                                                          {"type", "fb_content_type"},
                                                          {"currency", "fb_currency"},
                                                          {"level", "fb_level"}};
    return table;
}

void FBAppEventLogger::_Init() {
    // The base part runs first, so nothing it does can overwrite the platform type set below.
    PlatformLoggerBaseObject::_Init();
    m_platformType = AnalyticsPlatform::Facebook;
}

void FBAppEventLogger::FacebookAppActivate() {
    if (SdkStarted()) platform::Service<platform::SocialNetwork>::Get().ActivateApp();
}

void FBAppEventLogger::FacebookLogPurchase(const AnalyticsParams& parameters) {
    std::string currency;
    // A currency that is missing or not a string leaves the text empty, and the purchase is still
    // logged.
    if (const auto it = parameters.find("currency"); it != parameters.end())
        if (const auto* text = std::get_if<std::string>(&it->second)) currency = *text;
    AppEvents().LogPurchase(DoubleEntryOrZero(parameters, "value"), currency, parameters);
}

void FBAppEventLogger::SetupPlayerId(const std::string& playerId) {
    if (SdkStarted() && !playerId.empty()) AppEvents().SetUserId(playerId);
}

void FBAppEventLogger::UpdateUserProperty(const std::string& name, const std::string& value) {
    if (SdkStarted()) AppEvents().SetUserProperty(name, value);
}

void FBAppEventLogger::LogEvent(const std::string& name, const AnalyticsParams& parameters) {
    // Both special events return before the renaming below, so the mapping tables do not affect
    // them.
    if (name == AnalyticsEvent::AppOpen) {
        FacebookAppActivate();
        return;
    }
    if (name == AnalyticsEvent::PurchaseSuccess) {
        FacebookLogPurchase(parameters);
        return;
    }
    AnalyticsParams renamed;
    for (const auto& [key, value] : parameters) {
        // Tested on the text form but passed on as the original value, so a number keeps its type.
        if (AnalyticsText(value).empty()) continue;
        renamed.emplace(Renamed(FacebookParameterMapping(), key), value);  // the first of a name stays
    }
    if (!SdkStarted()) return;
    // The amount is looked up after renaming, under "value", which works because the parameter
    // table has no entry for that name; adding one would turn the amount into 0. An event "Rated"
    // with the integer level 3 goes out as "fb_mobile_rate" with fb_level 3 and amount 0.
    AppEvents().LogAppEvent(Renamed(FacebookEventMapping(), name), DoubleEntryOrZero(renamed, "value"), renamed);
}
