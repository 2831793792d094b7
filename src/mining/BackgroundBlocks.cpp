// The hopper's collection for the time away: the main thread takes the snapshot and starts the
// worker (Biome::BackgroundBlocks), the worker counts (BackgroundBlocks::Count), the main thread
// gets the counts back through its queue.
#include "mining/BackgroundBlocks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/DeferredDispatcher.h"
#include "core/GameLogic.h"
#include "core/ResourceManager.h"
#include "engine/LegacyArithmetic.h"
#include "engine/MainThreadQueue.h"
#include "mining/IdleDamageController.h"
#include "services/Analytics.h"
#include "state/GameDataItems.h"
#include "state/StatController.h"

namespace {

constexpr int32_t kMaxCount = std::numeric_limits<int32_t>::max();

// Counts stop at the 32-bit limit instead of wrapping.
int32_t SaturatingAdd(int32_t count, double more) {
    return engine::legacy::TruncToInt32(std::min(static_cast<double>(kMaxCount), static_cast<double>(count) + more));
}

// Running counts per row, remembered in the order kinds were first counted.
class Tally {
public:
    explicit Tally(size_t rows) : counts_(rows, 0) {}
    void Add(size_t row, double n) {
        if (!(n >= 1)) return;
        if (counts_[row] == 0) order_.push_back(row);
        counts_[row] = SaturatingAdd(counts_[row], std::floor(n));
    }
    std::optional<BlockCounts> Result(const BiomeDrawTable& table) const {
        if (order_.empty()) return std::nullopt;
        BlockCounts out;
        out.reserve(order_.size());
        // A kind in two rows of one table is one entry, as a map by kind has it.
        for (size_t row : order_) out[table.rows[row].first] = SaturatingAdd(out[table.rows[row].first], counts_[row]);
        return out;
    }

private:
    std::vector<int32_t> counts_;
    std::vector<size_t> order_;
};

// What is left of the budget after the exact walk, paid at once: a draw picks row i with chance
// w_i / W and costs h_i on average, so the budget buys budget / (sum w h / W) draws of which the
// share w_i / W are of row i. Runic is drawn again by the walk, so it is left out here too. A
// drawable row that costs nothing would end the walk at its first draw; it ends this too.
void PayRest(const BackgroundBlockJob& job, double budget, Tally& tally) {
    const auto& rows = job.table.rows;
    double weightedCost = 0.0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].first == BlockIndex::Runic || rows[i].second <= 0) continue;
        if (!(job.baseHealth[i] > 0)) return;
        weightedCost += static_cast<double>(rows[i].second) * job.baseHealth[i];
    }
    if (!(weightedCost > 0)) return;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].first == BlockIndex::Runic || rows[i].second <= 0) continue;
        tally.Add(i, budget * static_cast<double>(rows[i].second) / weightedCost);
    }
}

} // namespace

std::optional<BlockCounts> BackgroundBlocks::Count(const BackgroundBlockJob& job, const std::atomic<bool>& expired,
                                                   int64_t exactDraws) {
    double budget = job.budget;
    if (!(budget > 0)) return std::nullopt;
    const auto& rows = job.table.rows;
    Tally tally(rows.size());
    ResourceManager::LockedRandom generator(job.table.seed);
    for (int64_t draws = 0; budget > 0; ++draws) {
        if (expired.load(std::memory_order_relaxed)) break;
        if (draws >= exactDraws) {
            PayRest(job, budget, tally);
            break;
        }
        const int32_t row = job.table.IndexFor(generator.Next(job.table.total));
        if (row < 0) break;  // no row can be drawn
        const size_t i = static_cast<size_t>(row);
        if (rows[i].first == BlockIndex::Runic) continue;
        const double health = i < job.baseHealth.size() ? job.baseHealth[i] : 0.0;
        // Every block that still fits is counted; the first that does not ends the collection.
        if (health <= budget) tally.Add(i, 1);
        // A block that costs nothing would never use the budget up: it ends the collection.
        if (!(health > 0)) break;
        budget -= health;
    }
    return tally.Result(job.table);
}

void Biome::BackgroundBlocks(int32_t seconds, std::function<void(std::optional<BlockCounts>)> actionReference) {
    // The hopper works for its efficiency's share of the time away, never longer than the time.
    int32_t effective = 0;
    if (GameData::hopperUnlocked) {
        const float efficiency = StatController::CalculatedStats[Stat::HopperEfficiency];
        // The share is taken in single precision and truncated, as it always has been.
        effective = std::min(seconds, engine::legacy::TruncToInt32(static_cast<float>(seconds) * efficiency / 100.0f));
    }
    IdleDamageController::RecalcIdleDamage();
    BackgroundBlockJob job;
    job.table = CopyDrawTable();
    job.baseHealth.reserve(currentBlocks.size());
    for (const BlockRef& b : currentBlocks) job.baseHealth.push_back(b->BlockBaseHealth);
    job.budget = static_cast<double>(effective) * IdleDamageController::currentIdleHitDamage();

    auto expired = std::make_shared<std::atomic<bool>>(false);
    auto deliver = std::make_shared<std::function<void(std::optional<BlockCounts>)>>(std::move(actionReference));
    ThreadController::QueueThread(
        [job = std::move(job), expired, deliver] {
            // The watchdog runs on the main thread's clock; the count reads only its flag.
            engine::MainThreadQueue::Enqueue([expired] {
                if (GameLogic* root = GameLogic::Instance())
                    root->StartCoroutineWithDelay([expired] { expired->store(true); }, BackgroundBlocks::kWatchdogSeconds);
            });
            auto counts = BackgroundBlocks::Count(job, *expired);
            engine::MainThreadQueue::Enqueue([deliver, counts = std::move(counts)] {
                if (*deliver) (*deliver)(counts);
            });
        },
        [deliver](const std::string& error) {
            if (*deliver) (*deliver)(std::nullopt);
            Analytics::LogEvent("Error", {{"content", std::string("BiomeObject")},
                                          {"type", std::string("Error")},
                                          {"error", "BackgroundBlockException:" + error}});
        });
}
