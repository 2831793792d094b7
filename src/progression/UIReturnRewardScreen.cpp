#include "progression/UIReturnRewardScreen.h"

#include "core/StandInCalls.h"

void UIReturnRewardScreen::ForceClose() {
    TW_STAND_IN("UIReturnRewardScreen.ForceClose");
    RewardGUIActive = false;
}
