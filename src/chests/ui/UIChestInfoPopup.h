#pragma once
// The chest info popup, the screen "ChestOpenPopup": one chest's picture, name, description and
// unlock time, what it may drop (guaranteed lines for premium kinds, chance lines for all), and
// the actions that fit it: start the unlock of a waiting slot, open an owned chest now for runic,
// or buy a kind on sale for runic or ender pearls. It shows either an owned slot (and follows its
// countdown while shown) or a kind that is not owned; every refresh sets each element both ways.
#include <cstdint>

#include "chests/ChestController.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIScreen.h"

class UIChestDropInfoLine;
namespace engine {
class Button;
class CanvasGroup;
class Image;
class LayoutGroup;
class Localize;
class LocalizationParamsManager;
class RectTransform;
class Text;
} // namespace engine

class UIChestInfoPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::ChestOpenPopup;
    static constexpr const char* kUnlockTimeTerm = "CHEST_OPEN/UNLOCK_TIME";

    // ---- given with the template ----
    engine::Handle<engine::CanvasGroup> rootCanvas;
    engine::Handle<engine::RectTransform> layoutRoot;
    engine::Handle<engine::LayoutGroup> layoutGroup;
    engine::Handle<engine::Image> chestIcon, runicIcon, seasonalIcon;
    std::string runicSprite = "Textures/GUI/RunicIcon", enderSprite = "Textures/GUI/Icons/EnderPearl";
    engine::Handle<engine::Text> runicCostText, openNowRunic, startUnlockText;
    engine::Handle<engine::Localize> chestNameLoc, chestDescLoc, unlockTimeLoc;
    engine::Handle<engine::LocalizationParamsManager> unlockTimeLocParam;
    engine::Handle<engine::Button> runicOpenNowButton, startCountdownButton;
    engine::Handle<engine::GameObject> guaranteeDropsArea, maybeDropsArea, g_mythRow, m_mythRow;
    engine::Handle<UIChestDropInfoLine> g_blockLine, g_rareBlockLine, g_mythBlockLine, g_abilLine, g_artLine,
        g_specificBlockLine, g_seasonlLine;
    engine::Handle<UIChestDropInfoLine> m_blockLine, m_rareBlockLine, m_mythBlockLine, m_abilLine, m_artLine,
        m_specificBlockLine, m_seasonlLine, m_pickLine, m_runicLine;

    // ---- state ----
    ChestData* m_targetChest = nullptr;
    ChestSize m_targetSize = ChestSize::iron;

    void SetChestData(ChestData* chest);
    void SetIAPChestSize(ChestSize size);
    void UpdateView();
    void OnChestTimer();
    int32_t GetRunicCostForTimeRemaining() const;
    // The early-open price of that many seconds: one runic per 720 s, at least 1.
    static int32_t RunicCostForSeconds(int32_t seconds);

    void OnStartUnlockButton();
    void OnRunicOpenNowButton();

    void Show() override;
    using UIScreen::Hide;
    void Hide() override;

    static void RegisterTemplate();

    void Awake() override;
    void OnDisable() override;

private:
    ChestSize ShownSize() const { return m_targetChest ? m_targetChest->chestSize : m_targetSize; }
    void Follow(ChestData* chest);
    void EarlyOpen();
    void BuyShownKind();
    engine::Routine FadeIn();
    ChestData* followed_ = nullptr;
};
