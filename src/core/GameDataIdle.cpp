// Income for the time the game was closed or in the background: how many seconds count, the
// countdowns that move by them, and the payment (the return-reward screen, or at once: the
// hopper's blocks and the picks per second). Main thread; the blocks are counted on a worker.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "abilities/StatusEffectController.h"
#include "backend/PFServerTime.h"
#include "core/GameModule.h"
#include "core/ResourceManager.h"
#include "engine/Clock.h"
#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "mining/InventoryPop.h"
#include "progression/UIReturnRewardScreen.h"
#include "state/GameBalance.h"
#include "state/GameData.h"
#include "tutorials/TutorialController.h"
#include "ui/GUI_pointsHUD.h"

namespace {

// An absence longer than this pays nothing at all: such a gap is a clock that was set, not play.
constexpr int64_t kMaxAbsenceTicks = 360 * engine::TimeSpan::TicksPerDay;
// Without a time source of its own the device's settable clock pays at most three days.
constexpr int64_t kDeviceClockCapSeconds = 259'200;
// Below this income nothing is paid (the countdowns still move).
constexpr double kMinPPSPaid = 0.1;
// The hopper's blocks are counted only for absences of at least this long.
constexpr int32_t kMinBlockSeconds = 300;
// The block kinds fly into the inventory one after another, this far apart.
constexpr float kPopInterval = 0.5f;

// A countdown lowered by the seconds away, never below 0 (in 64 bits: a saved countdown may be
// anything).
int32_t CountDown(int32_t timer, int32_t seconds) {
    return engine::legacy::SaturateToInt32(std::max<int64_t>(0, static_cast<int64_t>(timer) - seconds));
}

// The hopper's blocks go into the inventory as collected, not broken, each kind popping in turn.
void CreditBackgroundBlocks(const std::optional<BlockCounts>& counts) {
    if (!counts) return;
    InventoryPop* pop = ResourceManager::inventoryPop.get();
    int32_t k = 0;
    for (const auto& [kind, count] : *counts) {
        ++k;
        GameData::AddBlockToInventory(kind, count, false, 1);
        if (!pop) continue;
        const auto& data = BlockLevelManager::BlockDataDict();
        auto it = data.find(kind);
        pop->AddPopWithDelay(it != data.end() && it->second ? it->second->Icon : std::string(),
                             static_cast<float>(k) * kPopInterval);
    }
}

} // namespace

int32_t GameData::SecondsAwayToPay(engine::DateTime lastSave, engine::DateTime now) {
    const int64_t ticks = (now - lastSave).Ticks();
    if (ticks > kMaxAbsenceTicks) return -1;
    // Whole seconds, truncated; a last-seen time in the future counts as no time at all.
    int64_t seconds = std::max<int64_t>(0, ticks / engine::TimeSpan::TicksPerSecond);
    seconds = std::min<int64_t>(seconds, std::max(0, GameBalance::gameBalance->MaxBackgroundProductionSeconds));
    if (!PFServerTime::TimeInitalized) seconds = std::min(seconds, kDeviceClockCapSeconds);
    return engine::legacy::SaturateToInt32(seconds);
}

void GameData::HandleIdleTime(engine::DateTime lastSave, Biomes rewardBiome) {
    const int32_t s = SecondsAwayToPay(lastSave, engine::Clock::UtcNow());
    if (s < 0) {
        engine::Debug::Log("Time away: more than 360 days; nothing is paid");
        return;
    }
    // Every subsystem's countdowns first: they read the player state's as they were at the save.
    GameModules::PayTimeAway(s);
    snowmonVisitTimer = CountDown(snowmonVisitTimer, s);
    bossRushTimer = CountDown(bossRushTimer, s);

    if (!(rawPPS >= kMinPPSPaid)) {
        engine::Debug::Log("Time away: " + std::to_string(s) + " s; no income to pay");
        return;
    }
    if (UIReturnRewardScreen::EnoughSecondsToShow(s) && !TutorialController::IsTutorialEnabled(TutorialType::FTE1_swing) &&
        !TutorialController::IsTutorialEnabled(TutorialType::FTE2_buy)) {
        engine::Debug::Log("Time away: " + std::to_string(s) + " s for the return reward");
        UIReturnRewardScreen::CreateReward(s, rewardBiome);
        return;
    }
    PayTimeAway(s);
}

void GameData::PayTimeAway(int32_t seconds) {
    // Blocks of the biome in play now, whichever biome the absence began in.
    if (seconds >= kMinBlockSeconds) BiomeController::CurrentBiome().BackgroundBlocks(seconds, &CreditBackgroundBlocks);
    const double picks = CalculatePicksGainFromOfflineSeconds(seconds);
    engine::Debug::Log("Time away: " + std::to_string(seconds) + " s paid, " + engine::text::FormatN0(picks) + " picks");
    if (GUI_pointsHUD* hud = GUI_pointsHUD::Instance.get())
        hud->displayPickPlus(engine::text::FormatN0(picks), true, false, std::nullopt, 1.0f);
    EarnPicks(picks);
}

double GameData::CalculatePicksGainFromOfflineSeconds(int32_t seconds) {
    return static_cast<double>(seconds) * rawPPS + StatusEffectController::GetBoostedPPSForIdleSeconds(seconds);
}
