#pragma once
// The pick sink's tab on the HUD: a panel that slides down from under its handle with a grid of
// the current biome's ordinary blocks, the price of one purchase, the purchase sizes, the buy
// button, the stock left and the chest progress with its claim button; while the sink is closed
// the refill countdown and the two resets instead of the buying controls. It hides during the
// first tutorials and carries the pick-store tutorial's bar. One tab per orientation, both alive;
// each subscribes to the sink's events from the press that opens it to the press that closes it.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abilities/Ability.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class UIBlockSyncTab;
class UIGridLayout;
class UIPopColorAnimation;
enum class BlockIndex : int32_t;
namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Template;
class Text;
} // namespace engine

// One block of the tab's grid.
class UIBlockSyncButton : public engine::Component {
public:
    engine::Handle<engine::Image> blockIcon, selectionLayer;

    BlockIndex selectedBlock() const { return m_blockIndex; }
    void OnClick();
    // Buys one purchase of this block; the blocks bought, 0 on failure.
    int32_t PurchaseBlock();
    void SetBlockIndex(BlockIndex block);
    void UpdateView();
    void SetParent(UIBlockSyncTab* parent);
    void SetBlockSelected(bool selected);
    std::string GetSprite() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    BlockIndex m_blockIndex{};
    engine::Handle<UIBlockSyncTab> m_parent;
};

class UIBlockSyncTab : public engine::Component {
public:
    static inline std::vector<engine::Handle<UIBlockSyncTab>> s_instances{};
    static constexpr const char* kPoolGroup = "BlockSync";

    // ---- given with the template ----
    std::shared_ptr<engine::Template> blockButtonTemplate;
    engine::Handle<engine::Image> fillBar, selectedBlockImage, FTEBarFill;
    engine::Handle<UIGridLayout> gridLayout;
    engine::Handle<engine::Text> pickSpendRateText, blockBuyCountText, barText, blocksLeftText, ResetPickCountText,
        ResetRunicCountText, blockRefillTimerText, FTEText;
    engine::Handle<UIPopColorAnimation> blocksLeftErrorAni, latestBiomeAnimation;
    engine::Handle<engine::GameObject> FTEBar, Arrow, FTEbg, ResetButtonsArea, MultiplierButtonsArea, PurchaseBlocksArea,
        BlockRefillTimerArea, BlockSelectTextArea, BlockSelectImageArea, claimChestRoot;
    engine::Handle<engine::RectTransform> tabRootTransform;  // the sliding panel
    engine::Handle<engine::GameObject> content;               // what the panel shows while open
    engine::Handle<engine::CanvasGroup> sinkCanvasGroup;
    // The open/close handle, the row of block buttons, the claim button of the sink's chest and
    // the buy button.
    engine::Handle<engine::RectTransform> fingerAnchor, fingerAnchorBlockRow, fingerAnchorButton, fingerAnchorBuyButton;
    bool bLandscape = false;
    engine::Handle<engine::Image> buyButton1x, buyButton5x, buyButton25x;
    // The panel's height is what it has besides the grid, plus one row of cells per row in use.
    float cellHeight = 52, contentFixedHeight = 172;

    // ---- run time ----
    std::vector<engine::Handle<UIBlockSyncButton>> m_children;
    bool m_opened = false;
    // Asked open and not closed since: the slide that follows the layout opens only then.
    bool m_openWanted = false;
    int m_pickFillTween = -1, m_moveTween = -1, m_barTween = -1;
    engine::Handle<UIBlockSyncButton> m_selectedButton;

    // The first live tab of that orientation, or none.
    static UIBlockSyncTab* GetInstance(bool landscape);
    // Hidden during the first tutorials; the tutorial's bar until the pick store is open to the
    // player; the handle afterwards.
    void CheckFTE();
    void CloseMenu();
    void FadeInElement();
    // The tutorial's bar: the share filled and the picks it counts toward.
    void SetFTEFill(double percent, double pickCount);
    void PlayFTEDoneAnimation();

    // ---- the layout's buttons ----
    void OnMoveButton();
    void OnBuyButton();
    void On1xButton();
    void On10pButton();
    void On25pButton();
    void OnMaxButton();
    void OnClaimChest();
    void OnResetRunicButton();
    void OnResetPicksButton();

    void SelectButton(UIBlockSyncButton* button);
    void UpdateView();
    UIBlockSyncButton* SpawnChild();
    void ReleaseChild(UIBlockSyncButton* button);
    void ReleaseChildren();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate();

private:
    void OpenMenu();
    void Subscribe(bool add);
    void OnBlockBuy();
    void ClearRedPulse();
    void OnPickStoreClosed();
    void OnPickStoreReset(bool fromButton);
    void OnBiomeChange();
    void OnPotatoState(Ability::AbilityState from, Ability::AbilityState to);
    void UpdateFillBar();
    void UpdateButtonSelection();
    void UpdatePickSpendText();
    void UpdatePickSpendColor();
    void UpdateBlocksLeftText();
    void UpdateChestProgressBar();
    void UpdateChestProgressText();
    void UpdateTimer();
    void ClosePickStoreUI();
    void ResetPickStoreUI();
    void ShowLayout(bool closed);
    void ResizeToContentSize();
    void RotateArrow(float degrees);
    engine::Routine SpendColorRefresh();
    engine::Routine SlideOpenAfterLayout();
    uint64_t m_colorRoutine = 0;
};
