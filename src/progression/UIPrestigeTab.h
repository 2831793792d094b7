#pragma once
// The prestige panel, tab 2 of "BiomeScreen": the first requirement not met, or the picks still
// missing as a bar and a percentage under an animated frame, and the prestige button with its
// confirmation. After yes the pickaxe spins out, the portal covers the reset, and all screen input
// is blocked (click-block source "prestige") until the reset is done, so it cannot start twice.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/UISubcanvas.h"

class UIBarFill;
class UITriggerButton;
namespace engine {
class CanvasGroup;
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
} // namespace engine

class UIPrestigeTab : public UISubcanvas {
public:
    static constexpr const char* kClickBlockSource = "prestige";
    static constexpr const char* kFrameTimer = "EndFrameAnimation";
    static constexpr float kFrameSeconds = 0.15f;

    engine::Handle<engine::GameObject> LowerUnavail, LowerAvail, PicksProgressRoot, PicksCostCompleteRoot, PickCostPercentRoot;
    engine::Handle<engine::Localize> ReqTextLoc;
    engine::Handle<engine::LocalizationParamsManager> PrestigeCountLocParam;
    engine::Handle<engine::Text> EnderPearlCountText, PickCostText, PickCostPercent;
    // The conqueror areas' slots; nothing fills them yet.
    engine::Handle<engine::Text> PickCostTextConq, ConqProgressText;
    engine::Handle<engine::LocalizationParamsManager> ConqProgressTextParam;
    engine::Handle<UIBarFill> PickCostBar;
    engine::Handle<engine::CanvasGroup> PrestigeButtonOverlay;
    engine::Handle<UITriggerButton> mapButton;
    std::vector<engine::Handle<engine::Image>> EndFrameCorners;
    std::string EndFrameEmpty;
    std::vector<std::string> EndFrameAnimtions;
    std::vector<engine::Handle<engine::GameObject>> EnableRootsForConq, DisableRootsForConq;

    bool m_Animating = false;
    int32_t m_aniFrame = 0;
    bool enoughPicks = false;
    double picksPercentDub = -1.0;
    int32_t errorCount = 0;

    void Activate() override;
    void Deactivate() override;
    void OnPrestigeClick();
    void ToggleConqAreas(bool setOn);

    void UpdatePrestigeCostProgress();
    void UpdateTitle();
    void PrestigeMenuAnimations();
    void ShowPrestigeConfirm();
    void PrestigeConfirmed();
    // The menu closes as the prestige starts, so the steps after the confirmation hold no tab.
    static void PickaxeAnimationComplete();
    static void PrestigeAnimationsComplete();

    // The fraction the percentage shows: two decimals (halves to even), never 100% before the
    // cost is reached and never 0%.
    static double ShownFraction(double fraction);

    // Builds the panel into the menu's body; `mapTab` is the menu's map tab button, pressed when
    // a prestige starts.
    static engine::GameObject* BuildPanel(engine::Transform* body, engine::GameObject* mapTab);
    void OnDestroy() override;

private:
    void SetFrameSprites(const std::string& sprite);
};
