#pragma once
// The pickaxe tab of the inventory screen (tab 1 of "InventoryMenu"): the equipped pickaxe's stats
// (name, rarity, strength, critical hit, power, picture with its glow, level), the panel that buys
// its next levels with blocks, runic or picks, and the grid of the listed pickaxes, unlocked first,
// favourites in a section of their own. Every rule comes from the pickaxe catalogue; the tab only
// shows and asks. The split between stats and grid moves when the upgrade panel comes and goes.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"
#include "ui/UISubcanvas.h"

class UIBarFill;
class UIPickaxeInventoryItem;
namespace engine {
class Button;
class CanvasGroup;
class Image;
class LocalizationParamsManager;
class Localize;
class RectTransform;
class Template;
class Text;
struct TweenRect;
} // namespace engine

class UIPickaxeInventoryTab : public UISubcanvas {
public:
    static constexpr float DisplayAreaAnchorMax = 0.79f;
    static constexpr float DisplayAreaAnchorMin = 0.72f;
    static constexpr float ANI_SPEED = 0.4f;
    static constexpr const char* levelParamKey = "LEVEL";
    static constexpr const char* kItemPool = "UIPickaxeInventoryItem";
    static constexpr int kFailuresBeforeFlyby = 5;

    // ---- given with the template ----
    std::shared_ptr<engine::Template> pickaxeItemTemplate;
    engine::Handle<engine::RectTransform> layout;
    engine::Handle<engine::Localize> pickaxeName;
    engine::Handle<engine::Text> pickaxeStrength, pickaxeCritChance;
    engine::Handle<engine::Image> powerIcon, pickaxeIcon;
    engine::Handle<engine::Image> glowImg;
    engine::Handle<engine::Localize> pickaxeRarityLocalizer;
    engine::Handle<engine::GameObject> levelText;
    engine::Handle<engine::LocalizationParamsManager> levelTextParam;
    engine::Handle<engine::CanvasGroup> upgradeRootFade, blocksUpgradeBarCG, picksUpgradeBarCG;
    engine::Handle<engine::Image> resourceTypeImage;
    engine::Handle<UIBarFill> blocksProgressBar;
    engine::Handle<engine::Text> blocksResProgBarTxt, blocksResCountTxt;
    engine::Handle<UIBarFill> picksProgressBar;
    engine::Handle<engine::Text> picksResProgBarTxt, runicResCountTxt;
    engine::Handle<engine::Button> upgradeButtonBlocks, upgradeButtonPicks, upgradeButtonRunic;
    engine::Handle<engine::RectTransform> statDisplayRect, gridAreaRect, favoriteGridAreaRect, favoriteTextAreaRect,
        favoritePickaxeDivider;
    engine::Handle<engine::GameObject> EnabledFavoritePickaxeStarTop, DisabledFavoritePickaxeStarTop;

    std::shared_ptr<engine::TweenRect> statDisplayLTRect, gridAreaLTRect;
    int32_t errorCount = 0;
    std::vector<engine::Handle<UIPickaxeInventoryItem>> m_items;
    double picksNeededForUpgrade = std::numeric_limits<double>::infinity();
    bool m_init = false;

    void Activate() override;
    void Deactivate() override;
    void OnInfoButton();
    void OnTopPickaxeFavoriteButton();
    void ChildPickaxeFavoriteButton(Pickaxe p);
    void SetPickaxeToFavoritesSection(UIPickaxeInventoryItem* item, bool isFavorited);
    void OnPicksUpgradeClick();
    void OnBlockUpgradeClick();
    void OnRunicUpgradeClick() { OnBlockUpgradeClick(); }
    void UpgradeWithBlocksContinue(int32_t upgradeCount);
    void SortAndUpdate();
    void OnPickaxeChange();
    void UpdateFillBar();
    void UpdateFillBarPicks();

    void Update() override { UpdateFillBarPicks(); }
    void OnDestroy() override;

    // The tab's panel with its stats, upgrade panel, grid and item template, for the inventory screen.
    static engine::GameObject* BuildTab(engine::Transform* parent);

protected:
    bool WantsUpdate() const override { return true; }

private:
    void GameData_BlockAddedEvent(BlockIndex block, int32_t count);
    void Subscribe(bool on);
    void BuildGrid();
    void SetSplit(float s);
    void FitGrids();
    engine::Routine ScaleAreasForUpgradeButton(bool p_showButton, bool p_instant);
    engine::Routine UpdateGlowAlpha();
    uint64_t m_glowAlphaCoroutine = 0;
};
