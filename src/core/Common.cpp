#include "core/Common.h"

#include <mutex>
#include <random>

#include "engine/Application.h"
#include "engine/LegacyArithmetic.h"

namespace Brelvox {
namespace {

// Ticks since the Unix epoch of `date` taken to UTC (a local or unmarked date is wall-clock time).
int64_t TicksSinceEpoch(engine::DateTime date) {
    return date.ToUniversalTime().Ticks() - engine::DateTime::UnixEpochTicks;
}

struct Generator {
    std::mutex mutex;
    std::mt19937_64 engine{std::random_device{}()};
    std::function<double()> scripted;
};

Generator& TheGenerator() {
    static Generator generator;
    return generator;
}

} // namespace

int64_t Common::ToUnixTime(engine::DateTime date) {
    double seconds = static_cast<double>(TicksSinceEpoch(date)) / 10'000'000.0;
    // Halves go to the even neighbour, so stored Unix times agree with the server's to the second.
    return engine::legacy::TruncToInt64(engine::legacy::RoundHalfEven(seconds));
}

engine::DateTime Common::FromUnixTime(int64_t unixTime) {
    return engine::DateTime::UnixEpoch().AddSeconds(static_cast<double>(unixTime));
}

int64_t Common::ToJSTime(engine::DateTime date) {
    // Computed in double and truncated toward zero: the whole milliseconds the web API expects.
    return engine::legacy::TruncToInt64(static_cast<double>(TicksSinceEpoch(date)) / 10'000.0);
}

int64_t Common::CurrentJSTime() { return ToJSTime(engine::DateTime::UtcNow()); }

engine::DateTime Common::FromJSTime(int64_t jsTime) {
    return engine::DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(jsTime));
}

std::string Common::BuildVersion() { return engine::Application::version; }

bool Common::IsDigitsOnly(std::string_view str) {
    for (char c : str)
        if (c < '0' || c > '9') return false;
    return true;
}

bool Common::IsAllZeros(std::string_view str) {
    for (char c : str)
        if (c != '0') return false;
    return true;
}

int32_t Common::CountArray(const std::vector<int32_t>& intArray) {
    // The counts are 32-bit ints as saves keep them; their sum wraps the same way.
    int32_t sum = 0;
    for (int32_t value : intArray) sum = engine::legacy::WrappingAdd(sum, value);
    return sum;
}

double Common::NextDouble() {
    Generator& g = TheGenerator();
    std::lock_guard lock(g.mutex);
    if (g.scripted) return g.scripted();
    // 53 random bits: uniform in [0, 1).
    return static_cast<double>(g.engine() >> 11) * 0x1.0p-53;
}

void Common::SeedGenerator(uint64_t seed) {
    Generator& g = TheGenerator();
    std::lock_guard lock(g.mutex);
    g.engine.seed(seed);
}

void Common::SetGeneratorForTests(std::function<double()> next) {
    Generator& g = TheGenerator();
    std::lock_guard lock(g.mutex);
    g.scripted = std::move(next);
}

} // namespace Brelvox
