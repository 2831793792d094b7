/*
 * Keeps the last server time received together with the monotonic reading taken at that moment,
 * and derives the present server time from the two. CheckPFUnixTime asks the backend and hands a
 * valid answer to SetupServerTime, which stores the values and then raises the event. The date
 * getters give the smallest date until TimeInitalized is set.
 */
#include "backend/PFServerTime.h"

#include <nlohmann/json.hpp>

#include "backend/PFAuthController.h"
#include "core/Common.h"
#include "core/SceneController.h"
#include "engine/Clock.h"
#include "platform/Backend.h"
#include "platform/Service.h"
#include "services/Analytics.h"

engine::Event<> PFServerTime::OnPFServerTimeUpdated;

namespace {
constexpr int64_t kNsPerSecond = 1'000'000'000;

int64_t DeviceUnixNow() { return Brelvox::Common::ToUnixTime(engine::Clock::UtcNow()); }

// A date from Unix seconds; the smallest date for one outside the calendar.
engine::DateTime DateOf(int64_t unixTime) {
    try {
        return Brelvox::Common::FromUnixTime(unixTime);
    } catch (const std::out_of_range&) {
        return engine::DateTime::MinValue();
    }
}
} // namespace

void PFServerTime::SetupServerTime(int64_t unixTime) {
    pfUnixTime = unixTime;
    // Positive when the device runs ahead: device 1060 and server 1000 give 60.
    localUnixDelta = DeviceUnixNow() - unixTime;
    receivedAtNs_ = engine::Clock::MonotonicNanoseconds();
    // Set before the event below, so listeners that call the getters from inside it already see
    // the new time.
    TimeInitalized = true;
    // The shared generator is seeded once for the run; a server time (whole seconds, so always the
    // same millisecond part) would make every session draw the same numbers.
    OnPFServerTimeUpdated.Invoke();
    if (!SceneController::IsMainScene()) {
        // Removing an equal action before adding it keeps one subscription, however many server
        // times arrive outside the main scene.
        const engine::Action again(&PFServerTime::RaiseAgainAtMainSceneStart);
        SceneController::OnMainSceneStart.Remove(again);
        SceneController::OnMainSceneStart += again;
    }
}

void PFServerTime::RaiseAgainAtMainSceneStart() { OnPFServerTimeUpdated.Invoke(); }

int64_t PFServerTime::PFUnixTime() { return TimeInitalized ? pfUnixTime : 0; }

engine::DateTime PFServerTime::LastServerDateTime() {
    if (!TimeInitalized || pfUnixTime <= 0) return engine::DateTime::MinValue();
    return DateOf(pfUnixTime);
}

engine::DateTime PFServerTime::CurrentEstimatedServerDateTime() {
    if (!TimeInitalized) return engine::DateTime::MinValue();
    // Integer division drops the part second: received at 5.0 s and read at 7.9 s, the elapsed
    // time is 2.
    const int64_t elapsed = (engine::Clock::MonotonicNanoseconds() - receivedAtNs_) / kNsPerSecond;
    return DateOf(pfUnixTime + elapsed);
}

void PFServerTime::CheckPFUnixTime(bool retryCall, const Callback& callback) {
    // When the gate returns false nothing is sent here; the closure it was given repeats the call
    // with retryCall true.
    if (!PFAuthController::SessionGate(retryCall, [callback] { CheckPFUnixTime(true, callback); })) return;
    platform::Service<platform::Backend>::Get().ExecuteFunction(
        "UnixCheck", "{}",
        [callback](const platform::Backend::FunctionResult& result) {
            if (result.error) {
                Analytics::LogEvent(AnalyticsEvent::Error,
                                    {{"content", std::string("PFServerTime")}, {"type", std::string("PFUnixCheck")},
                                     {"error", *result.error}});
                return;
            }
            if (!result.functionResult) return;
            // With exceptions off, malformed text gives a discarded value, which the object test
            // below turns away.
            const auto doc = nlohmann::json::parse(*result.functionResult, nullptr, false);
            if (!doc.is_object()) return;
            const auto it = doc.find("unixtime");
            // A missing, fractional, zero or negative time leaves the stored one untouched, and
            // callback does not run.
            if (it == doc.end() || !it->is_number_integer() || it->get<int64_t>() <= 0) return;
            SetupServerTime(it->get<int64_t>());
            if (callback) callback();
        },
        [](const platform::BackendError& error) { Analytics::LogPFError("CheckPFUnixTime", error); });
}

void PFServerTime::ResetForTests() {
    TimeInitalized = false;
    pfUnixTime = -1;
    localUnixDelta = 0;
    receivedAtNs_ = 0;
    OnPFServerTimeUpdated.Clear();
    SceneController::OnMainSceneStart.Remove(engine::Action(&PFServerTime::RaiseAgainAtMainSceneStart));
}
