#pragma once
// Screen actions that buttons and animation events of the scene are bound to.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

class UIShowScreen : public engine::Component {
public:
    float delay = 0;  // game seconds
    std::string targetScreen;
    std::vector<std::string> autoBackScreens;

    void ShowScreen();
    void DelayShowScreen();
    void BackScreen();
    void DelayBackScreen();
    void CheckBackToRootScreen();
    void BackToRootScreen();
    void HideModals();
    void ConditionalBackScreen();
    void TunnelwightGUIReturnToMain();
    void CheckLandscapeModalClickBlocker();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine AfterDelay(void (UIShowScreen::*action)());
};
