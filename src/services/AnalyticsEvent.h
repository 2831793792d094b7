#pragma once
// The analytics event constants: each carries the name the services receive and whether it is a
// key event (the hub remembers the last one for a first purchase). The general events and the
// game's own are two families; their lists give the whole catalogue and the whitelist of the
// product-analytics service. Constants are compile-time values, usable from any thread and from
// any static initialiser.
#include <string>
#include <string_view>
#include <vector>

class AnalyticsEvent {
public:
    constexpr AnalyticsEvent(const char* name, bool keyEvent) : _stringValue(name), _isKeyEvent(keyEvent) {}

    std::string ToString() const { return _stringValue; }
    constexpr std::string_view Name() const { return _stringValue; }
    constexpr bool IsKeyEvent() const { return _isKeyEvent; }
    // Callers that still report by name pass the constant wherever a name is taken.
    operator std::string() const { return _stringValue; }
    friend bool operator==(const AnalyticsEvent& event, std::string_view name) { return event.Name() == name; }
    friend bool operator==(const AnalyticsEvent& a, const AnalyticsEvent& b) { return a.Name() == b.Name(); }

    // The whole catalogue in list order: the general events, then the game's.
    static const std::vector<const AnalyticsEvent*>& ListAnalyticsEvents();
    // The events the product-analytics service receives.
    static const std::vector<const AnalyticsEvent*>& ListAmplitudeEvents();
    // The constant of a name; nullptr for a name outside the catalogue.
    static const AnalyticsEvent* FromString(std::string_view name);

    static const AnalyticsEvent AppOpen, FirstMinutes, MissionCompleted, PurchaseInit, PurchaseSuccess, PurchaseFailure,
        PurchaseConversion, RewardedVideo, InterstitalEvent, OfferwallEvent, SponsoredConversion, ResetGame, PFSegment,
        Error, CloudUpload, CloudDownload, SocialVisit, ShareInit, Rated, VersionPopup, NotifPopup, AchievementUnlocked,
        AchievementUIOpen, LeaderboardUIOpen, MenuScreenTime, ScreenEvent;

private:
    const char* _stringValue;
    bool _isKeyEvent;
};

// The game's own events: the tutorial steps and the game actions, all key events.
class TunnelwightAnalyticsEvent : public AnalyticsEvent {
public:
    using AnalyticsEvent::AnalyticsEvent;

    static const TunnelwightAnalyticsEvent FTE_FirstClick, FTE_FirstBlock, FTE_DirtCollected, FTE_BuyBoots, FTE_OnFire,
        FTE_OnFireEnd, FTE_OpenPickSink, FTE_OpenBossQuest, FTE_BossSummoned, FTE_BossComplete, FTE_OpenChestMenu,
        FTE_FreeChestOpened, FTE_SpecialOfferShown, FTE_SkillPointBuy, FTE_DesertUnlocked, FTE_AbilityEquip,
        FTE_AbilityUse, FTE_ChestFirstDiscovery, FTE_ChestUnlockStarted, FTE_OpenSkillTab, FTE_RunicGift,
        FTE_CompletePickSink, FTE_TrueSwing, FTE_PickaxeUpgrade, FTE_SkillUnlock;
    static const TunnelwightAnalyticsEvent PickaxeEvent, BiomeEvent, HashError, BVXCodeEvent, BossEvent, AbilityEvent,
        CTAEvent, FurnaceEvent, AdEvent, PickaxePowerEvent, SkillPointEvent, PopupEvent, SeasonalEvent, SegmentEvent,
        DiscoveryWheel, EarnedCurrencyEvent, SpendCurrencyEvent, ChestEvent, ItemEvent, MobEvent, PrestigeEvent,
        PurchaseEvent, SyncEvent;
};

// clang-format off
#define TW_GENERAL_EVENT(name, key) inline constexpr AnalyticsEvent AnalyticsEvent::name{#name, key};
TW_GENERAL_EVENT(AppOpen, false) TW_GENERAL_EVENT(FirstMinutes, false) TW_GENERAL_EVENT(MissionCompleted, true)
TW_GENERAL_EVENT(PurchaseInit, false) TW_GENERAL_EVENT(PurchaseSuccess, false) TW_GENERAL_EVENT(PurchaseFailure, false)
TW_GENERAL_EVENT(PurchaseConversion, false) TW_GENERAL_EVENT(RewardedVideo, true) TW_GENERAL_EVENT(InterstitalEvent, true)
TW_GENERAL_EVENT(OfferwallEvent, true) TW_GENERAL_EVENT(SponsoredConversion, false) TW_GENERAL_EVENT(ResetGame, true)
TW_GENERAL_EVENT(PFSegment, false) TW_GENERAL_EVENT(Error, false) TW_GENERAL_EVENT(CloudUpload, false)
TW_GENERAL_EVENT(CloudDownload, false) TW_GENERAL_EVENT(SocialVisit, false) TW_GENERAL_EVENT(ShareInit, false)
TW_GENERAL_EVENT(Rated, false) TW_GENERAL_EVENT(VersionPopup, false) TW_GENERAL_EVENT(NotifPopup, false)
TW_GENERAL_EVENT(AchievementUnlocked, true) TW_GENERAL_EVENT(AchievementUIOpen, false)
TW_GENERAL_EVENT(LeaderboardUIOpen, false) TW_GENERAL_EVENT(MenuScreenTime, false) TW_GENERAL_EVENT(ScreenEvent, false)
#undef TW_GENERAL_EVENT

#define TW_GAME_EVENT(name) inline constexpr TunnelwightAnalyticsEvent TunnelwightAnalyticsEvent::name{#name, true};
TW_GAME_EVENT(FTE_FirstClick) TW_GAME_EVENT(FTE_FirstBlock) TW_GAME_EVENT(FTE_DirtCollected) TW_GAME_EVENT(FTE_BuyBoots)
TW_GAME_EVENT(FTE_OnFire) TW_GAME_EVENT(FTE_OnFireEnd) TW_GAME_EVENT(FTE_OpenPickSink) TW_GAME_EVENT(FTE_OpenBossQuest)
TW_GAME_EVENT(FTE_BossSummoned) TW_GAME_EVENT(FTE_BossComplete) TW_GAME_EVENT(FTE_OpenChestMenu)
TW_GAME_EVENT(FTE_FreeChestOpened) TW_GAME_EVENT(FTE_SpecialOfferShown) TW_GAME_EVENT(FTE_SkillPointBuy)
TW_GAME_EVENT(FTE_DesertUnlocked) TW_GAME_EVENT(FTE_AbilityEquip) TW_GAME_EVENT(FTE_AbilityUse)
TW_GAME_EVENT(FTE_ChestFirstDiscovery) TW_GAME_EVENT(FTE_ChestUnlockStarted) TW_GAME_EVENT(FTE_OpenSkillTab)
TW_GAME_EVENT(FTE_RunicGift) TW_GAME_EVENT(FTE_CompletePickSink) TW_GAME_EVENT(FTE_TrueSwing)
TW_GAME_EVENT(FTE_PickaxeUpgrade) TW_GAME_EVENT(FTE_SkillUnlock)
TW_GAME_EVENT(PickaxeEvent) TW_GAME_EVENT(BiomeEvent) TW_GAME_EVENT(HashError) TW_GAME_EVENT(BVXCodeEvent)
TW_GAME_EVENT(BossEvent) TW_GAME_EVENT(AbilityEvent) TW_GAME_EVENT(CTAEvent) TW_GAME_EVENT(FurnaceEvent)
TW_GAME_EVENT(AdEvent) TW_GAME_EVENT(PickaxePowerEvent) TW_GAME_EVENT(SkillPointEvent) TW_GAME_EVENT(PopupEvent)
TW_GAME_EVENT(SeasonalEvent) TW_GAME_EVENT(SegmentEvent) TW_GAME_EVENT(DiscoveryWheel) TW_GAME_EVENT(EarnedCurrencyEvent)
TW_GAME_EVENT(SpendCurrencyEvent) TW_GAME_EVENT(ChestEvent) TW_GAME_EVENT(ItemEvent) TW_GAME_EVENT(MobEvent)
TW_GAME_EVENT(PrestigeEvent) TW_GAME_EVENT(PurchaseEvent) TW_GAME_EVENT(SyncEvent)
#undef TW_GAME_EVENT
// clang-format on
