#pragma once
// The name of every screen of the game, the one place each is written. A screen's template is
// registered under ScreenNames::TemplatePath(name), where the screen manager loads it from.
#include <string>
#include <string_view>

namespace ScreenNames {

// The main screen under every menu, and the HUD over it.
inline constexpr const char* Main = "Main";
inline constexpr const char* UIHUDController = "UIHUDController";
// The HUD's strips that subsystems add beside the HUD, shown with it when registered.
inline constexpr const char* UIAbilityScreen = "UIAbilityScreen";
inline constexpr const char* UIBuffStrip = "UIBuffStrip";
inline constexpr const char* BossQuestPanel = "BossQuestPanel";
inline constexpr const char* ChestDiscoverPanel = "ChestDiscoverPanel";
// The column of call-to-action prompts at the main screen's right edge.
inline constexpr const char* UICTAPanel = "UICTAPanel";
inline constexpr const char* UIBlockSyncPanel = "UIBlockSyncPanel";
// The screen layer's own popups.
inline constexpr const char* SimplePopup = "SimplePopup";
inline constexpr const char* UITextInfoModal = "UITextInfoModal";
// The menus of the HUD's six buttons.
inline constexpr const char* InventoryMenu = "InventoryMenu";
inline constexpr const char* StoreScreen = "StoreScreen";
inline constexpr const char* PlayerEquipMenu = "PlayerEquipMenu";
inline constexpr const char* ChestScreen = "ChestScreen";
inline constexpr const char* BiomeScreen = "BiomeScreen";
inline constexpr const char* SocialScreen = "SocialScreen";
// The chest screen's popups: one chest's info, the offer to double a free chest, and a found
// chest flying into the HUD.
inline constexpr const char* ChestOpenPopup = "ChestOpenPopup";
inline constexpr const char* ChestDoublePopup = "ChestDoublePopup";
inline constexpr const char* UIChestDiscoverAnimation = "UIChestDiscoverAnimation";
// Confirmations of a payment, and the runic received.
inline constexpr const char* SpendRunicPopup = "SpendRunicPopup";
inline constexpr const char* SpendPicksPopup = "SpendPicksPopup";
inline constexpr const char* SpendBlocksPopup = "SpendBlocksPopup";
inline constexpr const char* RunicRewardAnimation = "RunicRewardAnimation";
// The offer to try a purchase again that did not go through.
inline constexpr const char* RetryPurchasePopup = "RetryPurchasePopup";
// The subscription's offer, and the subscriber's screen with the daily runic.
inline constexpr const char* SubscriptionPopup = "SubscriptionPopup";
inline constexpr const char* VIPScreen = "VIPScreen";
// The ad boost's offer.
inline constexpr const char* BoostPPSPopup = "BoostPPSPopup";
// The end of a boss rush, won and lost.
inline constexpr const char* BossRushScreen = "BossRushScreen";
inline constexpr const char* BossRushFailureScreen = "BossRushFailureScreen";
// Popups the modal queue never skips and never queues twice.
inline constexpr const char* UIReturnRewardScreen = "UIReturnRewardScreen";
inline constexpr const char* DailyReward = "DailyReward";
// The backend's screens.
inline constexpr const char* UIDeviceSyncImportant = "UIDeviceSyncImportant";
// What one pickaxe is, and how a locked one is obtained.
inline constexpr const char* PickaxeInfoPopup = "PickaxeInfoPopup";
inline constexpr const char* PickaxeLockedPopup = "PickaxeLockedPopup";
// The block randomizer's spin.
inline constexpr const char* UIBlockRoulette = "UIBlockRoulette";
inline constexpr const char* UIBlockDiscoveryPopup = "UIBlockDiscoveryPopup";
// The one question whether to sign in to the game services.
inline constexpr const char* AchievementPopup = "AchievementPopup";
// A won boss's trophy, and a completed badge goal.
inline constexpr const char* UITrophyWinModal = "UITrophyWinModal";
inline constexpr const char* UIGoalCompleteModal = "UIGoalCompleteModal";
// The special events: the days-left notice, the HUD's event buttons, the badge track of a run
// with its claim, the badges earned and one badge's info. The info popups are named
// "EventInfoPopup" followed by the event's name.
inline constexpr const char* UIEventExpiringModal = "UIEventExpiringModal";
inline constexpr const char* UIEventHUDButtons = "UIEventHUDButtons";
inline constexpr const char* SeasonalProgressScreen = "SeasonalProgressScreen";
inline constexpr const char* SeasonalBadgePopup = "SeasonalBadgePopup";
inline constexpr const char* SeasonalBadgeInfoPopup = "SeasonalBadgeInfoPopup";
// The news item shown once at the start of play.
inline constexpr const char* UINewsMessagePopup = "UINewsMessagePopup";

inline constexpr std::string_view kTemplateFolder = "UI/Screens";
inline std::string TemplatePath(std::string_view name) { return std::string(kTemplateFolder) + "/" + std::string(name); }

} // namespace ScreenNames
