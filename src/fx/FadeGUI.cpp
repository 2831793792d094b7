#include "fx/FadeGUI.h"

#include "core/GameLogic.h"
#include "core/StandInCalls.h"

void FadeGUI::LoadWithAnimation(std::function<void()> callback) {
    TW_STAND_IN("FadeGUI.LoadWithAnimation");
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutineWithDelay(std::move(callback), 0.5f);
    else if (callback) callback();
}
