#include "progression/UIReturnRewardScreen.h"

#include <string>

#include "core/StandInCalls.h"
#include "state/GameData.h"

void UIReturnRewardScreen::ForceClose() {
    TW_STAND_IN("UIReturnRewardScreen.ForceClose");
    RewardGUIActive = false;
}

void UIReturnRewardScreen::CreateReward(int32_t seconds, Biomes /*idleRewardBiome*/) {
    TW_STAND_IN("UIReturnRewardScreen.CreateReward", std::to_string(seconds));
    GameData::PayTimeAway(seconds);
}
