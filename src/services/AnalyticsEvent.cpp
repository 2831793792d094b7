// The catalogue's lists and its name lookup, built once on first use.
#include "services/AnalyticsEvent.h"

#include <unordered_map>

namespace {

using E = AnalyticsEvent;
using G = TunnelwightAnalyticsEvent;

// Shared by the two lists below, so a tutorial step added here enters both the catalogue and the
// product-service list. The pointers refer to static constants and stay valid for the whole run.
const std::vector<const AnalyticsEvent*>& TutorialEvents() {
    static const std::vector<const AnalyticsEvent*> list{
        &G::FTE_FirstClick,    &G::FTE_FirstBlock,     &G::FTE_DirtCollected,       &G::FTE_BuyBoots,
        &G::FTE_OnFire,        &G::FTE_OnFireEnd,      &G::FTE_OpenPickSink,        &G::FTE_OpenBossQuest,
        &G::FTE_BossSummoned,  &G::FTE_BossComplete,   &G::FTE_OpenChestMenu,       &G::FTE_FreeChestOpened,
        &G::FTE_SpecialOfferShown, &G::FTE_SkillPointBuy, &G::FTE_DesertUnlocked,   &G::FTE_AbilityEquip,
        &G::FTE_AbilityUse,    &G::FTE_ChestFirstDiscovery, &G::FTE_ChestUnlockStarted, &G::FTE_OpenSkillTab,
        &G::FTE_RunicGift,     &G::FTE_CompletePickSink, &G::FTE_TrueSwing,         &G::FTE_PickaxeUpgrade,
        &G::FTE_SkillUnlock};
    return list;
}

} // namespace

// A constant declared in the header but left out here is unknown to FromString, and the hub's
// IsKeyEvent then answers false for it even when the constant itself says true. The order is 26
// general events, 25 tutorial steps and 23 game actions, 74 in all.
const std::vector<const AnalyticsEvent*>& AnalyticsEvent::ListAnalyticsEvents() {
    static const std::vector<const AnalyticsEvent*> list = [] {
        std::vector<const AnalyticsEvent*> all{
            &E::AppOpen,         &E::FirstMinutes,       &E::MissionCompleted, &E::PurchaseInit,    &E::PurchaseSuccess,
            &E::PurchaseFailure, &E::PurchaseConversion, &E::RewardedVideo,    &E::InterstitalEvent, &E::OfferwallEvent,
            &E::SponsoredConversion, &E::ResetGame,      &E::PFSegment,        &E::Error,           &E::CloudUpload,
            &E::CloudDownload,   &E::SocialVisit,        &E::ShareInit,        &E::Rated,           &E::VersionPopup,
            &E::NotifPopup,      &E::AchievementUnlocked, &E::AchievementUIOpen, &E::LeaderboardUIOpen,
            &E::MenuScreenTime,  &E::ScreenEvent};
        all.insert(all.end(), TutorialEvents().begin(), TutorialEvents().end());
        // The braces hold pointers to the derived class; each converts to the base pointer that
        // the vector stores as it is taken out.
        for (const AnalyticsEvent* e :
             {&G::PickaxeEvent, &G::BiomeEvent, &G::HashError, &G::BVXCodeEvent, &G::BossEvent, &G::AbilityEvent,
              &G::CTAEvent, &G::FurnaceEvent, &G::AdEvent, &G::PickaxePowerEvent, &G::SkillPointEvent, &G::PopupEvent,
              &G::SeasonalEvent, &G::SegmentEvent, &G::DiscoveryWheel, &G::EarnedCurrencyEvent, &G::SpendCurrencyEvent,
              &G::ChestEvent, &G::ItemEvent, &G::MobEvent, &G::PrestigeEvent, &G::PurchaseEvent, &G::SyncEvent})
            all.push_back(e);
        return all;
    }();
    return list;
}

const std::vector<const AnalyticsEvent*>& AnalyticsEvent::ListAmplitudeEvents() {
    // The game's tutorial funnel is what the product service is for; of the rest only these two.
    static const std::vector<const AnalyticsEvent*> list = [] {
        std::vector<const AnalyticsEvent*> names{&E::FirstMinutes, &E::ResetGame};
        names.insert(names.end(), TutorialEvents().begin(), TutorialEvents().end());
        // Comes after the funnel, so the list holds 2 + 25 + 1 = 28 events.
        names.push_back(&G::SyncEvent);
        return names;
    }();
    return list;
}

const AnalyticsEvent* AnalyticsEvent::FromString(std::string_view name) {
    // The string_view keys point at string literals, which outlive the map, so no name is copied.
    // If two constants shared a name, the later one in list order would win.
    static const std::unordered_map<std::string_view, const AnalyticsEvent*> lookup = [] {
        std::unordered_map<std::string_view, const AnalyticsEvent*> byName;
        for (const AnalyticsEvent* e : ListAnalyticsEvents()) byName[e->Name()] = e;
        return byName;
    }();
    // The match is exact and case-sensitive: "ResetGame" is found, "resetgame" gives nullptr.
    const auto it = lookup.find(name);
    return it == lookup.end() ? nullptr : it->second;
}
