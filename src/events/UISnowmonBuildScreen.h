#pragma once
// "SnowmonBuildScreen", Papa Klawz's visit (the HUD's event button opens it during the winter
// events): while the builder is open the build button, with 10 badges, clears the picks and opens
// the block picker; while it cools down the countdown to the next visit shows. The badge counter
// reads "<count>/10" in red below 10 badges. A press that cannot build does nothing, and every
// fifth such press a fly-by reminds the player of the badges. A builder without its tiers stays
// shut and says so. The view follows the cooldown each frame it changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/UIScreen.h"

namespace engine {
class Button;
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
} // namespace engine

class UISnowmonBuildScreen : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = "SnowmonBuildScreen";
    static constexpr int32_t kPressesPerHint = 5;

    engine::Handle<engine::Text> buttonText, timerText, returnTipText, badgeCountText;
    std::vector<engine::Handle<engine::GameObject>> readyRoot, notReadyRoot;
    engine::Handle<engine::Localize> loc;
    engine::Handle<engine::LocalizationParamsManager> timerLocParams;
    int32_t errorCount = 0;
    int32_t lastTimer = -1;
    std::vector<std::string> hintTextTerms;
    // The build button's face, dimmed while it cannot build (the counter or the countdown says why).
    engine::Handle<engine::Image> buttonFace;

    void Show() override;
    void UpdateView();
    void Update() override;
    // The remaining cooldown as "HH:mm:ss" (a time of day: a day or more wraps around).
    static std::string GetTimeCountdownString();
    void OnButtonPress();

    // Whether a press builds: open, the badges there and the builder's tiers known.
    static bool CanBuild();

    static void RegisterTemplate();

protected:
    bool WantsUpdate() const override { return true; }

private:
    void UpdateBadges();
};
