#include "progression/UIDailyRewards.h"

#include "core/StandInCalls.h"

void UIDailyRewards::ShowDailyReward(bool fromUI) { TW_STAND_IN("UIDailyRewards.ShowDailyReward", fromUI ? "ui" : ""); }
