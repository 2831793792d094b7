#include "services/Analytics.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/MainThreadQueue.h"
#include "platform/Backend.h"
#include "platform/service/BackendProtocol.h"
#include "services/AmplitudeLogger.h"
#include "services/FBAppEventLogger.h"
#include "services/FirebaseLogger.h"

namespace {

// The tutorial steps, in the order the product-analytics service lists them.
constexpr const char* kTutorialEvents[] = {
    "FTE_FirstClick",     "FTE_FirstBlock",      "FTE_DirtCollected",       "FTE_BuyBoots",
    "FTE_OnFire",         "FTE_OnFireEnd",       "FTE_OpenPickSink",        "FTE_OpenBossQuest",
    "FTE_BossSummoned",   "FTE_BossComplete",    "FTE_OpenChestMenu",       "FTE_FreeChestOpened",
    "FTE_SpecialOfferShown", "FTE_SkillPointBuy", "FTE_DesertUnlocked",     "FTE_AbilityEquip",
    "FTE_AbilityUse",     "FTE_ChestFirstDiscovery", "FTE_ChestUnlockStarted", "FTE_OpenSkillTab",
    "FTE_RunicGift",      "FTE_CompletePickSink", "FTE_TrueSwing",          "FTE_PickaxeUpgrade",
    "FTE_SkillUnlock"};

// Every game event is a key event; of the general ones only these are.
constexpr const char* kGeneralKeyEvents[] = {"MissionCompleted", "RewardedVideo", "InterstitalEvent",
                                             "OfferwallEvent",   "ResetGame",     "AchievementUnlocked"};
constexpr const char* kGameEvents[] = {
    "PickaxeEvent",      "BiomeEvent",    "HashError",       "BVXCodeEvent",   "BossEvent",
    "AbilityEvent",      "CTAEvent",      "FurnaceEvent",    "AdEvent",        "PickaxePowerEvent",
    "SkillPointEvent",   "PopupEvent",    "SeasonalEvent",   "SegmentEvent",   "DiscoveryWheel",
    "EarnedCurrencyEvent", "SpendCurrencyEvent", "ChestEvent", "ItemEvent",    "MobEvent",
    "PrestigeEvent",     "PurchaseEvent", "SyncEvent"};

template <size_t N>
bool In(const char* const (&names)[N], const std::string& name) {
    return std::any_of(std::begin(names), std::end(names), [&name](const char* n) { return name == n; });
}

// Worker threads log too (balance and save loading, offline collection): start-up and the
// last-event names are guarded, last writer wins.
std::mutex g_mutex;
std::atomic<bool> g_initialised{false};
std::string g_lastEvent, g_lastKeyEvent;

} // namespace

void Analytics::Init() {
    std::lock_guard lock(g_mutex);
    if (g_initialised.load()) return;
    g_initialised.store(true);
    AmplitudeLogger::Init();
    FBAppEventLogger::Init();
    FirebaseLogger::Init();
}

bool Analytics::IsInitialised() { return g_initialised.load(); }

bool Analytics::IsKeyEvent(const std::string& eventName) {
    return In(kGeneralKeyEvents, eventName) || In(kTutorialEvents, eventName) || In(kGameEvents, eventName);
}

const std::vector<std::string>& Analytics::ListAmplitudeEvents() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> names{AnalyticsEvent::FirstMinutes, AnalyticsEvent::ResetGame};
        names.insert(names.end(), std::begin(kTutorialEvents), std::end(kTutorialEvents));
        names.push_back(TunnelwightAnalyticsEvent::SyncEvent);
        return names;
    }();
    return list;
}

void Analytics::LogEvent(const std::string& eventName, const AnalyticsParams& parameters) {
    if (!g_initialised.load()) Init();
    AnalyticsParams delivered = parameters;
    {
        std::lock_guard lock(g_mutex);
        // A first purchase says what led to it: the events logged before this one.
        if (eventName == AnalyticsEvent::PurchaseConversion) {
            if (!g_lastKeyEvent.empty()) delivered["LastKeyEventLogged"] = g_lastKeyEvent;
            if (!g_lastEvent.empty()) delivered["LastEventLogged"] = g_lastEvent;
        }
        g_lastEvent = eventName;
        if (IsKeyEvent(eventName)) g_lastKeyEvent = eventName;
    }
    OnEventLogged.Invoke(eventName, delivered);
    // Without a queue (shut down) the event is lost; the caller never hears of it.
    try {
        engine::MainThreadQueue::Enqueue([eventName, delivered = std::move(delivered)] {
            if (OnLogCall.HasSubscribers()) OnLogCall.Invoke(eventName, delivered);
        });
    } catch (...) {
    }
}

void Analytics::LogEvent(const std::string& eventName, const std::string& contentId, const std::string& contentType) {
    AnalyticsParams parameters{{"content", contentId}};
    if (!contentType.empty()) parameters["type"] = contentType;
    LogEvent(eventName, parameters);
}

void Analytics::UpdateUserProperty(const std::string& name, const std::string& value) {
    if (OnUserPropertyChangeCall.HasSubscribers()) OnUserPropertyChangeCall.Invoke(name, value);
}

void Analytics::LogPFError(const std::string& origin, const platform::BackendError& error) {
    const auto* known = platform::service::BackendError::Find(error.code);
    LogEvent(AnalyticsEvent::Error, {{"content", std::string("PlayFabError")},
                                     {"type", origin},
                                     {"error", known ? std::string(known->name) : std::to_string(error.code)},
                                     {"message", error.message},
                                     {"status", known ? known->httpStatus : 0}});
}

void Analytics::PlayFabIDSet(const std::string& playerId) {
    if (playerId.empty() || !OnPlayfabIDSet.HasSubscribers()) return;
    OnPlayfabIDSet.Invoke(playerId);
}

std::string Analytics::LastEventLogged() {
    std::lock_guard lock(g_mutex);
    return g_lastEvent;
}

std::string Analytics::LastKeyEventLogged() {
    std::lock_guard lock(g_mutex);
    return g_lastKeyEvent;
}

void Analytics::ResetForTests() {
    std::lock_guard lock(g_mutex);
    g_initialised.store(false);
    g_lastEvent.clear();
    g_lastKeyEvent.clear();
    OnLogCall.Clear();
    OnUserPropertyChangeCall.Clear();
    OnPlayfabIDSet.Clear();
    OnEventLogged.Clear();
}
