#pragma once
// The furnace tab of the inventory screen (tab 3 of "InventoryMenu"): the target block with its
// recipe cells (held/needed), the order size, the total time, craft and cancel, the running
// block's progress, the picture, the ad boost with its roll animation, and the furnace's
// first-time tutorial (5 Dirt handed out, then the finger points at Swap, at Clay in the picker
// and at Craft; done once, saved with the player's tutorial flags). It listens to the furnace only
// while shown. FurnaceHelper is the one-call hook that finishes the block in progress.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/BlockIndex.h"
#include "store/AdsController.h"
#include "ui/UISubcanvas.h"

class FurnaceIngredientWidget;
class UIFTEFinger;
class UISetActive;
class UIPopColorAnimation;
class UITabArrowIndicator;
namespace engine {
class Button;
class CanvasGroup;
class Image;
class Localize;
class LocalizationParamsManager;
class RectTransform;
class Text;
} // namespace engine

class UIFurnaceTab : public UISubcanvas {
public:
    static constexpr int kTabIndex = 3;
    static constexpr const char* kBoostTerm = "UI_MENUS/FURNACE_AD_BOOST";
    static constexpr const char* kRerollTerm = "ARTIFACT/ACTION_REROLL";
    static constexpr const char* kAdClickBlock = "FurnaceAd";

    // ---- output and recipe ----
    BlockIndex outputBlock = BlockIndex::Wood;
    engine::Handle<engine::Image> OutputBlockImg;
    engine::Handle<engine::Text> outputCount;
    std::vector<engine::Handle<FurnaceIngredientWidget>> InputBlockImgs;
    engine::Handle<engine::RectTransform> ConvertIconArea;
    std::vector<engine::Vector2> ConvertIconLocations;  // by the number of ingredients shown
    engine::Handle<engine::Text> craftTimeText;
    // ---- buttons ----
    engine::Handle<UISetActive> setActiveCraftBtn, setActiveCancelBtn;
    engine::Handle<engine::GameObject> CraftButtonOverlay;
    engine::Handle<engine::RectTransform> CraftButtonRect, CancelButtonRect;
    engine::Handle<engine::Button> CraftButton, SwapButton;
    std::vector<engine::Handle<engine::GameObject>> lowerMultiButtons;
    // ---- progress and picture ----
    engine::Handle<engine::GameObject> progressRoot;
    engine::Handle<engine::Image> progressBlock, progressFill, furnaceImg;
    engine::Handle<engine::Text> progressText, progressRemainingCount;
    // ---- boost ----
    engine::Handle<engine::GameObject> BoostBtnRoot, TimerRoot, BoostTxtRoot;
    engine::Handle<engine::Text> boostTimerTxt;
    engine::Handle<engine::Localize> boostButtonLoc;
    engine::Handle<engine::LocalizationParamsManager> boostNumTxtParams;
    engine::Handle<UIPopColorAnimation> boostNumTxtPopAni;
    engine::Handle<engine::CanvasGroup> BoostBtnAvailCG, BoostBtnUnavailCG;
    engine::Handle<UITabArrowIndicator> tabController;
    // ---- first-time tutorial ----
    engine::Handle<engine::GameObject> FTELayoutRoot, FTEstep1Root, FTEstep2Root;
    engine::Handle<engine::CanvasGroup> FTEstep1CG;
    engine::Handle<engine::Image> FTEblockImg;
    engine::Handle<UIFTEFinger> FTEfinger;
    engine::Handle<engine::RectTransform> FTEFingerRootRect;

    // ---- state ----
    int32_t m_multCount = 1;
    bool m_makeMax = false;
    std::optional<int> p_tweenID;
    bool m_progressBlockSet = false;
    bool m_furnaceBoostedUI = false;
    bool m_furnaceSubBoostedUI = false;
    int32_t craftErrorCount = 0;
    bool FTE_inProgress = false;
    bool FTE_step1_advanced = false;
    int32_t FTE_finger_state = 0;  // 0 waiting, 1 at Swap, 2 at Clay, 3 at Craft
    engine::Handle<UIFTEFinger> overlayerFinger;
    bool FTE_searchForClay = false;
    engine::Handle<engine::RectTransform> FTE_ClayBlockRect;

    static constexpr BlockIndex kFTEBlock = BlockIndex::Clay;
    static constexpr BlockIndex kFTEGiftBlock = BlockIndex::Dirt;
    static constexpr int32_t kFTEGiftCount = 5;
    static constexpr engine::Color kFTETabColor{0.5f, 0.5f, 0.5f, 1};

    // The buttons' handlers.
    void CraftClicked();
    void CancelClicked();
    void AdBoostClicked();
    void SetCraftSize(int32_t size);
    void SetCraftSizeMax();
    void OpenBlockPicker();
    // The tutorial's prompt button: the hand-out follows 5 s later.
    void FTELetsCraftClicked();
    // A tap while the finger shows: does what the finger points at.
    void FTEFingerAreaClick();

    void RefreshOutputBlock();
    void RefreshAdBoostStatus();
    void OnProgressTick();
    void SetupOutputBlock(BlockIndex block);
    // "7.2s", "2m 05s", "2m 5.3s", "26h 03m"; empty below 0.1 s.
    static std::string FurancePrettyTimeSpan(float seconds);
    static std::string CurrentOpSecondsString();

    // Hides the tab's button until the furnace is open to the player; once it is, starts the
    // tutorial while it is still to be done.
    void CheckTabAvailable();

    void Activate() override;
    void Deactivate() override;
    void Awake() override;
    void OnDestroy() override;

    // The tab's panel, for the inventory screen.
    static engine::GameObject* BuildTab(engine::Transform* parent);

private:
    void Subscribe(bool on);
    void SubscribeBoostTick(bool on);
    void OnBlockDone();
    void OnConversionDone();
    void OnDupe();
    void OnFurnaceFrame(const std::string& frame);
    void OnAdSuccess(AdsController::AdPlacements placement);
    void KillClickBlock();
    void AdCleanup();
    void AdBoostReward();
    void PlaceCraftButtons(float y);
    engine::Routine RollAnimation();
    engine::Routine FTEHandOutAfter(float seconds);
    engine::Routine FTEFingerStateAfter(int32_t state, float seconds);
    engine::Routine FTEFindClay();
    void FTEHandOut();
    void FTEPointAtSwap();
    void FTEPlaceOverlayerFinger();
    void FTEDropOverlayerFinger();
    void FTEInterrupted();
};

// Bound to a debug button of the furnace: hands out the block in progress at once.
class FurnaceHelper : public engine::Component {
public:
    void RefreshCurrentCraft();

protected:
    bool WantsUpdate() const override { return false; }
};
