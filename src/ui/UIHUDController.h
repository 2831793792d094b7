#pragma once
// The HUD menu bar of the main scene: six buttons that open the main menus, a highlight on the
// button of the menu now shown, notice dots that call the player to an affordable action, and
// lock bits through which the tutorials disable buttons. It is a HUD screen: outside the name
// stack, never closed by other screens. Driven by events only.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/SingleInstance.h"
#include "mining/BlockIndex.h"
#include "ui/UIScreen.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

// The two-sprite look of one menu button (with an optional pair for the subscriber look).
class HUDButtonHighlight : public engine::Component {
public:
    engine::Handle<engine::Image> buttonImage;
    std::string normal, highlight;
    bool hasEliteSprites = false;
    std::string eliteNormal, eliteHighlight;

    bool HighlightOn = false;
    bool UseEliteSprites = false;

    void SetHighlight(bool turnOn);
    void UpdateEliteSpriteStatus();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};

class UIHUDController : public UIScreenManager::UIScreen {
public:
    // One bit per button, in the order of buttonImages.
    enum class MenuButtonDisabledState : int32_t {
        None = 0,
        Inventory = 1,
        Store = 2,
        Player = 4,
        Chest = 8,
        Biome = 16,
        Settings = 32,
        All = 63,
    };

    static engine::SingleInstance<UIHUDController> Instance;
    // Where the beta feedback form lives; a setting (stored setting "BetaFeedbackURL").
    static std::string BetaFeedbackURL();

    // ---- given with the template ----
    std::array<engine::Handle<engine::Image>, 6> buttonImages;
    engine::Color DisabledButtonColor{0.35f, 0.35f, 0.35f, 1};
    engine::Handle<HUDButtonHighlight> inventoryHighlight, storeHighlight, playerHighlight, chestHightlight, mapHighlight,
        settingsHighlight;
    engine::Handle<engine::GameObject> inventoryPipRoot, biomePipRoot, chestPipRoot;
    // Read by the tutorials to place their pointing finger.
    engine::Handle<engine::RectTransform> invLoc, storeLoc, playerLoc, chestLoc, mapLoc, settingsLoc, runicLoc;
    // The bar itself.
    engine::Handle<engine::RectTransform> menuBarLoc;

    // The screen's band between the top row (the picks counter and the runic label) and the menu
    // bar (screen pixels, top-left origin), across the HUD's width (in landscape, the part right
    // of the menus), where the mining field draws; the whole screen while no bar is up.
    static engine::Rect FieldBand();

    MenuButtonDisabledState buttonStates = MenuButtonDisabledState::None;

    // ---- the six buttons ----
    void ToggleInventory();
    void ToggleStore();
    void ToggleEquip();
    void ToggleChest();
    void ToggleBiome();
    void ToggleSettings();
    void ToggleScreen(std::string p_screen);

    // ---- lock bits ----
    void SetButtonStatus(MenuButtonDisabledState newState);
    void ClearButtonState(MenuButtonDisabledState clear);
    void ClearAllButtonStates();
    void SetButtonBit(MenuButtonDisabledState bit, bool set);
    // True when every bit of checkState is set (None: true).
    bool IsMenuDisabled(MenuButtonDisabledState checkState) const;
    // True when the button is locked: it then says what opens it.
    bool SaysWhyLocked(MenuButtonDisabledState bit);

    // ---- notice dots ----
    void UpdateBlockCallsToAction();
    void UpdateChestCallToAction();
    static bool CanUnlockNewBiome();

    void ShowBetaMenu();

    // ---- handlers ----
    void OnScreenChange(const std::string& p_screen, bool p_isModal);
    void OnGameStateLoaded();
    void CheckForLandscapeStartingScreen();
    void OnBlockAdded(BlockIndex block, int32_t count);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Toggle(MenuButtonDisabledState bit, const std::string& screen);
    void UpdateButtonColors();
    void Subscribe(bool add);
    bool subscribed_ = false;
    void UpdateInventoryPip();
    void UpdateBiomePip();
    // What the last check lit, so that blocks arriving by the thousand do not check again.
    bool inventoryPipLit_ = false, biomePipLit_ = false;
    // While the inventory dot is out: each kind of block some pickaxe can be upgraded with now and
    // the least such an upgrade costs, kept from the last whole check for as long as the pickaxes
    // and the prestige level stay as they were, so that new blocks compare a few counts.
    std::vector<std::pair<BlockIndex, int32_t>> pipNeeds_;
    bool pipNeedsKept_ = false;
    uint32_t pipNeedsVersion_ = 0;
    int32_t pipNeedsPrestige_ = 0;
    bool PipNeedsMet() const;

    // FieldBand, for the screen size and orientation it was measured at.
    engine::Rect band_;
    float bandScreenWidth_ = -1, bandScreenHeight_ = -1;
    bool bandLandscape_ = false;
};

constexpr UIHUDController::MenuButtonDisabledState operator|(UIHUDController::MenuButtonDisabledState a,
                                                             UIHUDController::MenuButtonDisabledState b) {
    return static_cast<UIHUDController::MenuButtonDisabledState>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
