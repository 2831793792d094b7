#include "services/Analytics.h"

#include "core/StandInCalls.h"

namespace {
// Only the latest events are kept while nothing sends them anywhere.
constexpr size_t kKeptEvents = 256;
} // namespace

void Analytics::Init() {
    if (initialised_) return;
    initialised_ = true;
    TW_STAND_IN("Analytics.Init");
}

void Analytics::LogEvent(const std::string& eventName, const AnalyticsParams& parameters) {
    Init();
    if (logged_.size() >= kKeptEvents) logged_.erase(logged_.begin());
    logged_.push_back({eventName, parameters});
}

void Analytics::UpdateUserProperty(const std::string& name, const std::string& value) { properties_[name] = value; }

void Analytics::ResetForTests() {
    initialised_ = false;
    logged_.clear();
    properties_.clear();
}
