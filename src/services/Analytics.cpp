/*
 * Takes each event through two stages: a short locked section that notes its name and enriches a
 * first purchase, then an unlocked one that raises OnEventLogged and queues OnLogCall. One mutex
 * covers start-up and both remembered names; it is released before subscribers run, because it is
 * not recursive and a subscriber may ask for LastEventLogged. User properties and the player id
 * skip the queue and reach their subscribers inside the call.
 */
#include "services/Analytics.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "backend/PFErrorHandler.h"
#include "engine/MainThreadQueue.h"
#include "platform/Backend.h"
#include "platform/service/BackendProtocol.h"
#include "services/AmplitudeLogger.h"
#include "services/FBAppEventLogger.h"
#include "services/FirebaseLogger.h"

namespace {

// Worker threads log too (balance and save loading, offline collection): start-up and the
// last-event names are guarded, last writer wins.
std::mutex g_mutex;
std::atomic<bool> g_initialised{false};
std::string g_lastEvent, g_lastKeyEvent;

} // namespace

void Analytics::Init() {
    // LogEvent tests the flag without this lock, so two threads may both arrive here; the second
    // finds the flag set and creates no second set of loggers.
    std::lock_guard lock(g_mutex);
    if (g_initialised.load()) return;
    g_initialised.store(true);
    AmplitudeLogger::Init();
    FBAppEventLogger::Init();
    FirebaseLogger::Init();
}

bool Analytics::IsInitialised() { return g_initialised.load(); }

bool Analytics::IsKeyEvent(const std::string& eventName) {
    // A name outside the catalogue gives nullptr and counts as no key event, so it can become the
    // last event but never the last key event.
    const AnalyticsEvent* event = AnalyticsEvent::FromString(eventName);
    return event && event->IsKeyEvent();
}

const std::vector<std::string>& Analytics::ListAmplitudeEvents() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> names;
        for (const AnalyticsEvent* event : AnalyticsEvent::ListAmplitudeEvents()) names.emplace_back(event->Name());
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
            // Both names are read before they are overwritten below: after MissionCompleted and
            // then CloudUpload, PurchaseConversion carries LastKeyEventLogged = MissionCompleted
            // and LastEventLogged = CloudUpload.
            if (!g_lastKeyEvent.empty()) delivered["LastKeyEventLogged"] = g_lastKeyEvent;
            if (!g_lastEvent.empty()) delivered["LastEventLogged"] = g_lastEvent;
        }
        g_lastEvent = eventName;
        if (IsKeyEvent(eventName)) g_lastKeyEvent = eventName;
    }
    OnEventLogged.Invoke(eventName, delivered);
    // Without a queue (shut down) the event is lost; the caller never hears of it.
    try {
        // The move must stay after OnEventLogged, which still reads the map. Subscribers are
        // looked up when the task runs, so one that joins before then still hears the event.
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
    PFErrorHandler::LogFullErrorToConsole(error);
    // For a code that Find does not know, the code's digits take the place of the name and the
    // status is 0.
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
