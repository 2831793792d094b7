#include "progression/UIReturnRewardScreen.h"

#include "core/StandInCalls.h"

void UIReturnRewardScreen::ForceClose() {
    StandInCalls::Record("UIReturnRewardScreen.ForceClose");
    RewardGUIActive = false;
}
