#include "chests/ChestDiscoverController.h"

#include <algorithm>
#include <cmath>

#include "engine/LegacyArithmetic.h"
#include "state/GameBalance.h"
#include "state/StatController.h"

void ChestDiscoverController::UpdateWallGoal() {
    if (TempWallGoalSet) return;
    int32_t goal = GameBalance::gameBalance->chestDiscoveryBlockCounter;
    const float stat = StatController::CalculatedStats[Stat::ChestFindCount];
    if (stat > 0.0f) {
        const double lowered = static_cast<double>(goal) - std::floor(static_cast<double>(stat));
        goal = engine::legacy::TruncToInt32(std::max(100.0, lowered));
    }
    wallBrokenRequired = goal;
}
