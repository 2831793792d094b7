#pragma once
// "UI/Screens/UIEventHUDButtons", the special events' strip of the HUD, on the left edge of the
// field: the event button (while an event runs: its picture and time left; a tap opens its info
// popup, during the Heart event its team screen, or in the winter events the snowman builder,
// whose cooldown shows beside it) and the badge button (the badge track's progress and claim).
#include "engine/Object.h"
#include "ui/UIScreen.h"

class UIEventTextCountdownHelper;
namespace engine {
class Image;
}

// The event button follows the event in play: picture and countdown.
class UIEventButton : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<UIEventTextCountdownHelper> countdown;

    void Refresh();
    void OnClick();

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};

class UIEventHUDButtons : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::UIEventHUDButtons;
    static constexpr float kButtonSize = 74;  // small enough that a full left edge holds two in a fight

    engine::Handle<engine::GameObject> eventButton;
    engine::Handle<engine::GameObject> badgeButton;
    static void RegisterTemplate();
};
