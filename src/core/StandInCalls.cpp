#include "core/StandInCalls.h"

#include <algorithm>
#include <mutex>

namespace {
struct Journal {
    std::mutex mutex;
    std::vector<std::string> calls;
};
Journal& J() {
    static Journal j;
    return j;
}
// A long session must not grow the journal without bound; the oldest half goes.
constexpr size_t kMaxCalls = 4096;
} // namespace

void StandInCalls::Record(std::string call) {
    auto& j = J();
    std::lock_guard lock(j.mutex);
    if (j.calls.size() >= kMaxCalls) j.calls.erase(j.calls.begin(), j.calls.begin() + kMaxCalls / 2);
    j.calls.push_back(std::move(call));
}

std::vector<std::string> StandInCalls::All() {
    auto& j = J();
    std::lock_guard lock(j.mutex);
    return j.calls;
}

int32_t StandInCalls::Count(std::string_view call) {
    auto& j = J();
    std::lock_guard lock(j.mutex);
    return static_cast<int32_t>(std::count(j.calls.begin(), j.calls.end(), call));
}

void StandInCalls::Clear() {
    auto& j = J();
    std::lock_guard lock(j.mutex);
    j.calls.clear();
}
