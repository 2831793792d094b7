#pragma once
// The return reward: after more than a quarter of an hour away the picks and the hopper's blocks
// earned offline are shown on the screen manager's over-layer (not a stacked screen) and paid when
// it closes, doubled by a rewarded video or for a subscriber. The reward is paid exactly once: on
// the close, on ForceClose (quit, pause, a long resume; the open view is kept here so that it is
// paid before the game saves), and blocks counted after the view was paid go straight to the
// inventory. Main thread; the blocks are counted on a worker by the biome.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/BlockIndex.h"
#include "mining/Biome.h"
#include "mining/Biomes.h"
#include "store/AdsController.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Localize;
class LocalizationParamsManager;
class Template;
class Text;
} // namespace engine
class UIGridLayout;

// One listed block.
class UIReturnRewardItem : public engine::Component {
public:
    engine::Handle<engine::Image> blockImage;
    engine::Handle<engine::Text> countText, blockText;
    engine::Handle<engine::Localize> blockTextLoc;
    engine::Handle<engine::CanvasGroup> alphaGroup;

protected:
    bool WantsUpdate() const override { return false; }
};

class UIReturnRewardScreen : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "UI/Base/UIReturnRewardScreen";
    static constexpr float syncSpinDelay = 4.0f;
    static constexpr float syncSpinIter = 0.1f;
    static constexpr const char* locBiomeParam = "BIOME";
    static constexpr const char* kAdClickBlock = "IdleAdView";

    static inline bool RewardGUIActive = false;
    static inline int32_t IdleSeconds = 0;
    static inline Biomes IdleRewardBiome = Biomes::Plain;

    // ---- given with the template ----
    engine::Handle<engine::GameObject> BackgroundClickBlocker;
    engine::Handle<engine::CanvasGroup> BackgroundClickBlockerCG, ContentRootCG, biomeIdleTextCG, pickGainTextCG, AdbuttonCG;
    engine::Handle<engine::Image> backgroundImage, bannerImage;
    engine::Handle<UIGridLayout> gridLayout;
    std::shared_ptr<engine::Template> rewardItemTemplate;
    engine::Handle<engine::Text> pickGainText;
    engine::Handle<engine::Localize> whileAwayText;
    engine::Handle<engine::LocalizationParamsManager> whileAwayTextParam;
    engine::Handle<engine::Button> adButton;
    engine::Handle<engine::GameObject> adButtonUnavailableRoot, doubleRewardEliteRoot;
    engine::Handle<engine::CanvasGroup> adButtonUnavailableTween;

    // ---- the reward ----
    double rewardPicks = 0;
    Biomes rewardBiome = Biomes::Plain;
    std::optional<BlockCounts> rewardBlocks;
    int32_t rewardMultiplier = 1;
    bool cleanupFlag = false, clickable = false, skipBlockDraws = false, rewardRedeemed = false;
    std::vector<engine::Handle<UIReturnRewardItem>> m_items;

    // Absences longer than a quarter of an hour are worth the view.
    static bool EnoughSecondsToShow(int32_t seconds) { return seconds > 899; }
    // Opens the view for an absence; ignored while one is open (that absence is then not paid).
    static void CreateReward(int32_t seconds, Biomes idleRewardBiome);
    // Pays and removes the open view at once.
    static void ForceClose();
    // The open view, if any.
    static UIReturnRewardScreen* OpenView();

    void SetReward(int32_t seconds, Biomes idleRewardBiome);
    void BlockCalcResponse(std::optional<BlockCounts> blocks);
    void CompleteSetupAndShow();
    void OnCloseClick();
    void OnAdButtonClick();
    void OnAdSuccess(AdsController::AdPlacements placement);
    void OnAdFail();
    void KillClickBlock();
    void Cleanup();
    void EarnRewards();

    static void RegisterTemplate();
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void PopupSetup();
    void AnimateInPartOne();
    void AnimateInPartTwo();
    void MakeClickable() { clickable = true; }
    void CloseRewardGUIAni();
    void AdCheck();
    void AdCleanup();
    void StopTakingInput();
};
