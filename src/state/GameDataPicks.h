#pragma once
// The player state: picks, the passive income and the taps on the block (see state/GameData.h).
#include <cstdint>
#include <string>

#include "engine/Clock.h"
#include "engine/Delegate.h"
#include "state/GameDataTypes.h"
#include "state/Struts.h"

namespace GameData {
// ---- Saved ----
inline double currentPicks{};
inline int32_t boostSecondsRemaining{};  // the temporary income boost's time left

// ---- Run-time: picks per second (recomputed from the saved levels) ----
inline double rawPPS{};            // passive income without temporary boosts
inline double picksPS{};           // income with the temporary boost, earned every frame
inline std::string picksPStext{};
inline double BONE_CHANCE_WOLFPPS{};
inline double BASE_BONE_CHANCE_WOLFPPS{};
inline double SNOWFLAKE_CHANCE_SNOWFLAKEPPS{};
inline double BASE_SNOWFLAKE_CHANCE_SNOWFLAKEPPS{};
inline bool critUnlocked{};
inline float AbilityPotionCritHitCounter{};

inline constexpr int32_t touchSpeedLimit_ms = 50;         // minimum time between two accepted taps
inline engine::Stopwatch touchLimitStopwatch{};  // time since the last accepted tap

// ---- Events (raised on the main thread; subscribe and unsubscribe from any thread) ----
// (picks, picks text, critical hit, block damage)
inline engine::Event<double, const std::string&, bool, double> TouchPickEvent{};
inline engine::Event<double, const std::string&, bool, double> SwingPickEvent{};
inline engine::Event<> PPSChangeEvent{};

// ---- Picks (state/GameDataPicks.cpp) ----
void EarnPicks(double newPicks);  // amounts that are not positive change nothing
void SpendPicks(double cost);     // callers check the balance first

// ---- mining/: taps and hits on the block (GameDataTaps.cpp) ----
void touchPick();   // one tap on the current block, at most one per touchSpeedLimit_ms
void truePick();    // one full pickaxe swing
void laserPick();   // one laser hit: picks only, no block damage

// ---- items/: the passive income (GameDataIncome.cpp) ----
// Recomputes picks per second from gear, items, treasures and stats.
void updatePPS();
void recalculateDropChance(Struts::ItemType type, int32_t index, double& GLOBAL_CHANCE, double BASE_CHANCE);
}  // namespace GameData
