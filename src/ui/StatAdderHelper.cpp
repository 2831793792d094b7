/*
 * Applies and withdraws a scene-configured stat modifier; the multiplier flag follows only for
 * OverallPPSPercent, so StatToUse must stay the same between the two calls.
 */
#include "ui/StatAdderHelper.h"

#include "state/StatController.h"
#include "ui/UIPickCount.h"

void StatAdderHelper::ApplyStat() {
    if (StatToUse == Stat::OverallPPSPercent) UIPickCount::PPSMulitplierEnabled = true;
    StatController::UpdatePlayerStat(StatToUse, StatAdderHelperSources::Source1, StatValue);
}

void StatAdderHelper::RemoveStat() {
    if (StatToUse == Stat::OverallPPSPercent) UIPickCount::PPSMulitplierEnabled = false;
    StatController::RemoveAllStatModifiersForOrigin(StatAdderHelperSources::Source1);
}
