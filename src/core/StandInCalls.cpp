/*
 * Both Record forms end in Append, which folds or adds an entry under the journal's mutex; All and
 * Count lock the same mutex and unfold the repeats. Record does not test the switch itself,
 * TW_STAND_IN does so before calling it.
 */
#include "core/StandInCalls.h"

#include <mutex>

namespace {

// The call is kept as a bare pointer, so it must outlive the journal, as a string literal does.
struct Entry {
    const char* call;
    std::string detail;
    int32_t times = 1;
    std::string Text() const { return detail.empty() ? std::string(call) : std::string(call) + "(" + detail + ")"; }
};

struct Journal {
    std::mutex mutex;
    std::vector<Entry> entries;
};

Journal& J() {
    static Journal j;
    return j;
}

// A long session must not grow the journal without bound; the oldest half goes.
constexpr size_t kMaxEntries = 4096;

void Append(const char* call, std::string_view detail) {
    auto& j = J();
    std::lock_guard lock(j.mutex);
    if (!j.entries.empty()) {
        // Only the last entry is compared, which keeps the order: A, A, B, A becomes A twice, B,
        // A.
        Entry& last = j.entries.back();
        // Literals of one call site may share storage or not; compare the text.
        if (last.detail == detail && std::string_view(last.call) == call) {
            ++last.times;
            return;
        }
    }
    // At 4096 entries the oldest 2048 go, with their folded repeats.
    if (j.entries.size() >= kMaxEntries) j.entries.erase(j.entries.begin(), j.entries.begin() + kMaxEntries / 2);
    j.entries.push_back({call, std::string(detail)});
}

} // namespace

void StandInCalls::Record(const char* call) { Append(call, {}); }

void StandInCalls::Record(const char* call, std::string_view detail) { Append(call, detail); }

std::vector<std::string> StandInCalls::All() {
    auto& j = J();
    std::lock_guard lock(j.mutex);
    std::vector<std::string> out;
    for (const Entry& e : j.entries)
        for (int32_t i = 0; i < e.times; ++i) out.push_back(e.Text());
    return out;
}

int32_t StandInCalls::Count(std::string_view call) {
    auto& j = J();
    std::lock_guard lock(j.mutex);
    int32_t n = 0;
    for (const Entry& e : j.entries)
        if (e.Text() == call) n += e.times;
    return n;
}

void StandInCalls::Clear() {
    auto& j = J();
    std::lock_guard lock(j.mutex);
    j.entries.clear();
}

void StandInCalls::ResetForTests() {
    SetJournaling(false);
    Clear();
}
