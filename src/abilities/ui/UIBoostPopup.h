#pragma once
// The ad boost's popup, the screen "BoostPPSPopup": what a video adds, the time left, and the
// button that starts the video (or a plain close at the cap and for subscribers). Filled by
// SetupPopup right after it is shown; every element is set both ways, so a popup shown again
// keeps nothing of the last case.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "ui/UIScreen.h"

namespace engine {
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
} // namespace engine

class UIBoostPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::BoostPPSPopup;
    static constexpr const char* kTitleTerm = "UI_POPUP/ADBOOST_TITLE";
    static constexpr const char* kMultiplierTerm = "UI_POPUP/ADBOOST_MULT";

    // ---- given with the template ----
    engine::Handle<engine::GameObject> timeRemainingRoot, okayButtonAds, okayButtonDismiss;
    engine::Handle<engine::Localize> titleLoc, messageLoc, multiplierLoc;
    engine::Handle<engine::LocalizationParamsManager> messageLocParams, timeRemainingLocParams, multiplierLocParams;
    engine::Handle<engine::Text> multiplierText;
    engine::Handle<engine::Image> BoostIconImg;
    engine::Handle<engine::GameObject> EliteImg;
    engine::Color multiplierColor = engine::Color::White();

    // ---- state ----
    std::function<void()> onConfirmCallback;
    int32_t lastBoostSecondsRemaining = 0;

    void SetupPopup(std::function<void()> ConfirmCallback, const std::string& currentLevelSprite);
    void OnConfirmButton();
    void OnCancelButton();

    static void RegisterTemplate();

    void Update() override;

protected:
    bool WantsUpdate() const override { return true; }  // the time left, while it is open
};
