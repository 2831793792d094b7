#pragma once
// The runic machine, tab 3 of "PlayerEquipMenu": a television that pays runic for each rewarded
// video up to a daily allowance (more per view for a subscriber), a fairy that kicks it, the
// views left, and the offerwall button. The day's count starts again only when the tab refreshes
// on another UTC day of the year (on activation and after each reward); everything else reads
// the stored count. Main thread only.
#include <array>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "store/AdsController.h"
#include "ui/UISubcanvas.h"

class AnimationHelper;
class UIPopColorAnimation;
namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class LocalizationParamsManager;
class RectTransform;
class Text;
class Transform;
} // namespace engine

class UIRunicMachineTab : public UISubcanvas {
public:
    static constexpr int kTabIndex = 3;
    static constexpr const char* kClickBlockSource = "RunicMachineAd";
    static constexpr const char* kEliteColor = "FE94FF";
    static constexpr float kKickFadeSeconds = 0.15f;
    static constexpr float kButtonPauseSeconds = 1.0f;
    static constexpr float kAdDelaySeconds = 0.5f;
    static constexpr float kErrorPopupDelaySeconds = 0.8f;
    static constexpr int kTickleFrames = 4;

    bool readyForTickle = true;

    // ---- given with the template ----
    engine::Handle<engine::LocalizationParamsManager> RunicRemainingLocParams;
    engine::Handle<engine::Text> RunicRewardCountTxt;
    engine::Handle<engine::Animator> runicFairyAnimator;
    engine::Handle<AnimationHelper> runicFairyAnimHelper;
    engine::Handle<engine::Button> AdViewButton;
    engine::Handle<engine::Image> RunicTV;
    engine::Color litRunicTV = engine::Color::White();
    engine::Color unlitRunicTV{0.35f, 0.35f, 0.4f, 1};
    engine::Handle<engine::Image> runicRemainingFillBar;
    engine::Handle<engine::CanvasGroup> runicRemainingBarCG;
    engine::Handle<engine::GameObject> tvEyesPlay, tvEyesDead, tvEyesNetwork;
    engine::Handle<UIPopColorAnimation> tvEyesPlayAni, tvEyesDeadAni, tvEyesNetworkAni, ViewsRemainingAni;
    engine::Handle<engine::GameObject> eliteFace;
    engine::Handle<engine::Text> resetDailyTxt;
    engine::Handle<engine::Image> resetSeperatorImg;
    engine::Handle<engine::GameObject> OfferwallButton;
    // What the tab shows, scaled to fit its panel, and its two groups (the machine, its counts),
    // one over the other in a tall panel and side by side in a wide one.
    engine::Handle<engine::RectTransform> stage;
    std::array<engine::Handle<engine::RectTransform>, 2> stageGroups;
    static constexpr engine::Vector2 kStageSize{480, 600};
    static constexpr engine::Vector2 kWideStageSize{900, 340};

    // A biome beyond the first is open, or the player has prestiged.
    static bool CheckForRunicMachineEnabled();
    // The stored count is below the day's allowance.
    static bool IsMachineAvailable();

    void Activate() override;
    void Deactivate() override;
    void RefreshView();

    // ---- bound in the template ----
    void AdButtonClicked();
    void ShowOfferwall();
    // What the offerwall is, in the legacy info popup.
    void ShowOfferwallInfo();
    void Tickle();
    void KickImpactAni();

    // ---- the video ----
    void OnAdSuccess(AdsController::AdPlacements placement);
    void AdCleanup();
    void KillClickBlock();
    void RunicReward();

    void SetTV_playbutton();
    void SetTV_deadeyes();
    void SetTV_network();

    // The tab's panel under the menu's window.
    static engine::GameObject* BuildTab(engine::Transform* parent);

    void OnDestroy() override;

private:
    void FitStage();
    void OnRescale();
    void ShowEyes(engine::GameObject* shown, bool lit);
    void SubscribeAdHandlers(bool on);
    engine::Routine EnableButtonAfter(float seconds);
    engine::Routine ShowAdAfter(float seconds);
    engine::Routine ErrorPopupAfter(float seconds);
    engine::Routine TickleReset();
};
