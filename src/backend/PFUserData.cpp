// Sections: catalogue, inventory and runic, statistics, reading statistics and leaderboards,
// segments.
#include "backend/PFUserData.h"

#include <cstdint>
#include <numeric>
#include <utility>

#include <nlohmann/json.hpp>

#include "abilities/AbilityController.h"
#include "backend/PFAuthController.h"
#include "backend/SegmentController.h"
#include "core/Common.h"
#include "core/GameLogic.h"
#include "core/PlatformController.h"
#include "engine/Clock.h"
#include "items/RunicDust.h"
#include "items/UIRunicRewardAnimation.h"
#include "platform/Service.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "services/Analytics.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataPicks.h"
#include "state/GameDataStore.h"
#include "state/GameDataTutorials.h"
#include "ui/UIScreenManager.h"

using nlohmann::json;
using nlohmann::ordered_json;
using Backend = platform::Backend;

namespace {

Backend& TheBackendPFUserData() { return platform::Service<Backend>::Get(); }

// Shared by the requests and their later answers. An empty optional means never read, while an
// empty map or vector inside it means a read that found nothing.
struct PFUserDataState {
    std::optional<std::map<std::string, json>> catalog;
    std::optional<std::vector<PFUserData::Item>> inventory;
    bool catalogReading = false;  // a catalogue read is on its way
    bool catalogRetry = false;    // a retry of a failed read is waiting
};
PFUserDataState& ThePFUserData() {
    // Built on first use, so it does not depend on the order in which other static objects are set
    // up.
    static PFUserDataState state;
    return state;
}

int32_t Rec(Record r) { return RecordsController::GetIntRecord(r); }

void LogDataError(const std::string& error) {
    Analytics::LogEvent(AnalyticsEvent::Error,
                        {{"content", std::string("PFUserData")}, {"type", std::string("Error")}, {"error", error}});
}

} // namespace

// The reference leads into the shared state, whose content the next successful read replaces;
// pointers to single entries must not be kept across reads.
const std::optional<std::map<std::string, json>>& PFUserData::catalogCustomData() { return ThePFUserData().catalog; }
const std::optional<std::vector<PFUserData::Item>>& PFUserData::Inventory() { return ThePFUserData().inventory; }

// ---- catalogue ----

void PFUserData::GetCatalogs() {
    PFUserDataState& s = ThePFUserData();
    if (s.catalogReading) return;  // the read on its way answers for this one too
    // Set before the request goes out: an answer given during the call itself would clear the flag
    // first, and setting it afterwards would block later reads.
    s.catalogReading = true;
    TheBackendPFUserData().GetCatalogItems(
        TARGET_CATALOG,
        [](const std::vector<Backend::CatalogItem>& items) {
            PFUserDataState& st = ThePFUserData();
            st.catalogReading = false;
            // Also cancels a waiting retry, which finds the flag false when its delay ends and
            // does nothing.
            st.catalogRetry = false;
            std::map<std::string, json> data;
            for (const Backend::CatalogItem& item : items) {
                // Such items get no entry in the map. The object test below also drops malformed
                // text and other JSON such as "[1]", and if an item id comes twice the last object
                // wins.
                if (item.customData.empty() || item.customData == "null") continue;
                json parsed = json::parse(item.customData, nullptr, false);
                if (parsed.is_object()) data[item.itemId] = std::move(parsed);
            }
            // The map is replaced as a whole, so items gone from the catalogue vanish here too. A
            // failed read does not reach this line and leaves the earlier catalogue in place.
            st.catalog = std::move(data);
            OnInventoryGet.Invoke();
        },
        [](const platform::BackendError& error) {
            PFUserDataState& st = ThePFUserData();
            // Must be cleared on failure as well, or GetCatalogs would return early from then on
            // and no retry could send anything.
            st.catalogReading = false;
            Analytics::LogPFError("GetCatalog", error);
            // Tried again while the session lasts, one retry waiting at a time.
            GameLogic* root = GameLogic::Instance();
            // The delay runs on GameLogic, so without an instance no retry is set up, and the flag
            // must stay false in that case.
            if (!root || st.catalogRetry) return;
            st.catalogRetry = true;
            root->StartCoroutineWithDelay(
                [] {
                    // Reads and clears the flag in one step. It is cleared before the login test,
                    // so a retry dropped for lack of a session does not stop a later failure from
                    // setting up a new one.
                    if (!std::exchange(ThePFUserData().catalogRetry, false)) return;
                    if (!PFAuthController::IsClientLoggedIn()) return;
                    // Looked up again, because the instance seen when the delay began may be gone
                    // by now.
                    if (GameLogic* logic = GameLogic::Instance()) logic->GetPlayfabCatalog();
                },
                kCatalogRetrySeconds);
        });
}

// ---- inventory and runic ----

void PFUserData::CheckVirtualCurrencies(bool retryCall) {
    // If the gate returns false, the inventory is not read in this call; the closure starts the
    // whole method again with retryCall true, which tells the gate that this is the second try.
    if (!PFAuthController::SessionGate(retryCall, [] { CheckVirtualCurrencies(true); })) return;
    TheBackendPFUserData().GetUserInventory(
        [](const Backend::Inventory& inventory) {
            // Stored before the event at the end is raised, so listeners read the new items. A
            // failed read keeps the previous list.
            ThePFUserData().inventory = inventory.items;
            const auto runic = inventory.virtualCurrency.find(RUNIC_CURRENCY_CODE);
            // A missing currency or a balance of 0 needs no subtraction, and a request for it
            // would only bring back a change of 0.
            if (runic != inventory.virtualCurrency.end() && runic->second > 0) {
                // The balance is taken from the server first and awarded only in the success
                // answer. Awarding before that would hand out the same runic again on the next
                // read if the subtraction failed.
                TheBackendPFUserData().SubtractUserVirtualCurrency(
                    RUNIC_CURRENCY_CODE, runic->second,
                    [](const Backend::CurrencyChange& change) {
                        // The amount comes from the change the server reports, not from the
                        // balance read earlier: -25 gives 25. It is widened before the sign is
                        // turned, since the lowest value of a signed type has no positive
                        // counterpart in that type.
                        const int64_t amount = change.balanceChange < 0 ? -int64_t{change.balanceChange} : change.balanceChange;
                        if (amount <= 0) return;
                        // Capped before the cast, so an amount above INT32_MAX becomes INT32_MAX
                        // and does not wrap to another number.
                        const auto runicAmount = static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX));
                        RunicDust::Award(runicAmount, RunicDust::RunicRewardOrigins::Playfab);
                        UIScreenManager* screens = UIScreenManager::Instance.get();
                        // The award is already made at this point; without a screen manager only
                        // the animation is left out.
                        if (!screens) return;
                        screens->Show(UIRunicRewardAnimation::PrefabScreenName);
                        // The component is looked up after Show, and the count is set only if it
                        // is found.
                        if (auto* shown = screens->GetScreenComponent<UIRunicRewardAnimation>()) shown->SetRunicCount(runicAmount);
                    },
                    [](const platform::BackendError& error) { Analytics::LogPFError("VirtualCurrency-Subtract", error); });
            }
            // Raised for each successful inventory read, with or without runic, and not tied to
            // the success of the subtraction.
            OnInventoryGet.Invoke();
        },
        [](const platform::BackendError& error) { Analytics::LogPFError("GetInventory", error); });
}

void PFUserData::ConsumeItem(const Item& item, std::function<void(const Item&)> callback) {
    TheBackendPFUserData().ConsumeItem(
        item.itemInstanceId, 1,
        [item, callback = std::move(callback)](const std::string&, int32_t) {
            if (callback) callback(item);
        },
        [](const platform::BackendError& error) { Analytics::LogPFError("ConsumeItemError", error); });
}

// ---- statistics ----

ordered_json PFUserData::CollectUserStats() {
    int32_t abilityUses = 0;
    // One total over all ability containers: usages of 3, 0 and 4 give 7.
    for (const AbilityContainerStruct& c : AbilityController::SerializeAbilityContainers()) abilityUses += c.usages;
    // ordered_json keeps the keys in the order they are added here, whereas plain json would sort
    // them by name. Moving a line therefore changes the text that is sent.
    ordered_json stats;
    stats["_lastPlatform"] = PlatformController::GetPlatformInt();
    stats["_lastAppVersion"] = PlatformController::BundleAppVersionToInt(std::string(EncryptPrefs::kAppVersion));
    // This is -1 for a player with no stored purchase time, so it cannot be mistaken for a
    // purchase made just now, which gives 0.
    stats["_secondsSinceLastPurchase"] = GetSecondsSinceLastPurchase(GameData::lastPurchaseDateUnix);
    stats["currentPPS"] = GameData::rawPPS;
    stats["currentPrestige"] = PrestigeController::Level;
    stats["currentRunic"] = RunicDust::UIinteger();
    stats["dailyStreakCurrent"] = GameData::daysRewardedStreak;
    stats["dailyStreakMax"] = GameData::maxRewardStreak;
    stats["lifetimeRunic"] = Rec(Record::LifetimeRunic);
    stats["totalAbilityUses"] = abilityUses;
    stats["totalAdViews"] = Rec(Record::AdViews);
    stats["totalBlocksBroken"] = RecordsController::GetDoubleRecord(Record::LifetimeBlocksBroken);
    stats["totalChests"] = Rec(Record::ChestsOpened);
    stats["totalCreeps"] = Rec(Record::MobCreepWins);
    stats["totalOfferwallCompletions"] = Rec(Record::OfferwallCompletions);
    // Organic runic is the sum of chest and daily runic only: 300 and 50 give 350. Offerwall runic
    // has its own key below.
    stats["totalRunicOrganic"] = Rec(Record::RunicFromChests) + Rec(Record::RunicFromDaily);
    stats["totalRunicFromOfferwall"] = Rec(Record::RunicFromOfferwall);
    stats["totalValidPurchases"] = Rec(Record::IAPsPurchasedValid);
    stats["totalBunnyBossKills"] = Rec(Record::BunnyBossWins);
    stats["totalMeatloafBossKills"] = Rec(Record::BossMeatloafWins);
    stats["totalRiptideBossKills"] = Rec(Record::BossRiptideWins);
    stats["totalWitchBossKills"] = Rec(Record::BossWitchWins);
    stats["totalQPIDBossKills"] = Rec(Record::BossQPIDWins);
    stats["totalMoleBossKills"] = Rec(Record::BossMoleWins);
    stats["totalGorgBossKills"] = Rec(Record::BossGorgWins);
    stats["totalRadivBossKills"] = Rec(Record::BossRadivWins);
    stats["totalPaperBossKills"] = Rec(Record::BossPaperWins);
    stats["totalChronosBossKills"] = Rec(Record::BossChronosWins);
    stats["totalSonoBossKills"] = Rec(Record::BossSonoWins);
    stats["totalFrankPieKills"] = Rec(Record::BossFrankPieWins);
    return stats;
}

void PFUserData::OnStatsAnswer(const Backend::FunctionResult& result, const char* errorPrefix) {
    // The time moves on for an answer that carries an error too. A call that fails outright goes
    // to the other handler and leaves it as it was.
    GameData::statsPushed = engine::Clock::UtcNow();
    if (result.error) LogDataError(std::string(errorPrefix) + result.errorName + " __ " + *result.error);
}

void PFUserData::UpdateUserStats(bool retryCall) {
    if (!PFAuthController::SessionGate(retryCall, [] { UpdateUserStats(true); })) return;
    TheBackendPFUserData().ExecuteFunction(
        "UpdateUserStatData", CollectUserStats().dump(),
        [](const Backend::FunctionResult& result) { OnStatsAnswer(result, "UpdateStatsResult: "); },
        [](const platform::BackendError& error) { Analytics::LogPFError("UpdateStats", error); });
}

void PFUserData::UpdateUserStat(const json& param, bool retryCall) {
    // Here param is copied into the closure, so the repeat sends the values first given and not
    // newer ones.
    if (!PFAuthController::SessionGate(retryCall, [param] { UpdateUserStat(param, true); })) return;
    TheBackendPFUserData().ExecuteFunction(
        "UpdateUserStatData", param.dump(),
        [](const Backend::FunctionResult& result) { OnStatsAnswer(result, "UpdateStatsResult: "); },
        [](const platform::BackendError& error) { Analytics::LogPFError("UpdateStats", error); });
}

void PFUserData::UpdateOtherUserStat(const json& param, bool retryCall, std::function<void()> callback) {
    // The closure carries callback along. When the gate returns false, callback does not run here
    // but is left to the repeated call.
    if (!PFAuthController::SessionGate(retryCall, [param, callback] { UpdateOtherUserStat(param, true, callback); })) return;
    TheBackendPFUserData().ExecuteFunction(
        "UpdateOtherUserStatData", param.dump(),
        [callback](const Backend::FunctionResult& result) {
            // An error inside the answer is logged, yet callback still runs; it has no argument,
            // so the caller cannot tell success from failure by it.
            if (result.error) LogDataError("UpdateOtherUserStatsResult: " + result.errorName + " __ " + *result.error);
            if (callback) callback();
        },
        [callback](const platform::BackendError& error) {
            if (callback) callback();
            Analytics::LogPFError("UpdateOtherUserStats", error);
        });
}

int32_t PFUserData::GetSecondsSinceLastPurchase(int64_t lastPurchaseUnix) {
    if (lastPurchaseUnix <= 0) return -1;
    // Counts on the device's clock, not on the server time: a purchase at 1000 seen at 1600 gives
    // 600.
    return static_cast<int32_t>(Brelvox::Common::ToUnixTime(engine::Clock::UtcNow()) - lastPurchaseUnix);
}

// ---- reading statistics and leaderboards ----

void PFUserData::GetStatistic(const std::string& statName, std::function<void(int32_t)> callback) {
    // No names are passed; the wanted statistic is picked out of the answer by its exact name.
    // There is no session gate here, so a lost session is not followed by a second try.
    TheBackendPFUserData().GetPlayerStatistics(
        {},
        [statName, callback = std::move(callback)](const std::vector<Backend::Statistic>& stats) {
            if (!callback) return;
            for (const Backend::Statistic& stat : stats) {
                // Returns at the first match, which keeps the fallback of 0 below from calling
                // callback a second time.
                if (stat.name == statName) return callback(stat.value);
            }
            callback(0);
        },
        [](const platform::BackendError&) {});
}

void PFUserData::GetLeaderboard(const std::string& leaderboardName, int32_t startPosition, int32_t maxResultsCount,
                                bool isRetry, LeaderboardCallback callback) {
    // The copying capture stores the string itself although leaderboardName is a reference, so the
    // repeat can run after the caller's string is gone.
    if (!PFAuthController::SessionGate(isRetry, [=] { GetLeaderboard(leaderboardName, startPosition, maxResultsCount, true, callback); }))
        return;
    TheBackendPFUserData().GetLeaderboard(
        leaderboardName, startPosition, maxResultsCount,
        [callback](const Backend::Leaderboard& board) {
            if (callback) callback(board);
        },
        [](const platform::BackendError& error) { Analytics::LogPFError("GetLeaderboard", error); });
}

void PFUserData::GetLeaderboardAroundPlayer(const std::string& leaderboardName, int32_t numEntries, bool isRetry,
                                            LeaderboardCallback callback) {
    // Captures by copy for the same reason as in GetLeaderboard, and passes true so that the
    // repeat counts as a retry.
    if (!PFAuthController::SessionGate(isRetry, [=] { GetLeaderboardAroundPlayer(leaderboardName, numEntries, true, callback); }))
        return;
    TheBackendPFUserData().GetLeaderboardAroundPlayer(
        leaderboardName, numEntries,
        [callback](const Backend::Leaderboard& board) {
            if (callback) callback(board);
        },
        [](const platform::BackendError& error) { Analytics::LogPFError("GetLeaderboardAroundPlayer", error); });
}

// ---- segments ----

void PFUserData::CheckPFSegements(bool retryCall) {
    if (!PFAuthController::SessionGate(retryCall, [] { CheckPFSegements(true); })) return;
    // The vector is wrapped into the optional that OnCheckPFSegmentsSuccess takes, so from here it
    // always holds a list, even if an empty one.
    TheBackendPFUserData().GetPlayerSegments([](const std::vector<Backend::Segment>& segments) { OnCheckPFSegmentsSuccess(segments); },
                                   [](const platform::BackendError& error) { Analytics::LogPFError("GetSegments", error); });
}

void PFUserData::OnCheckPFSegmentsSuccess(const std::optional<std::vector<Backend::Segment>>& segments) {
    // Stamped before the test for a list, so a call without one counts as checked too but leaves
    // the segments as they were. An empty list goes on: it sets up no ids and reports the missing
    // group.
    GameData::segmentsChecked = engine::Clock::UtcNow();
    if (!segments) return;
    std::vector<std::string> ids;
    std::optional<std::string> abTest;
    std::vector<std::string> otherNames;
    for (const Backend::Segment& segment : *segments) {
        ids.push_back(segment.id);
        // The text may stand anywhere in the name, so "EU_ABTest_B" counts as well. If several
        // names hold it the last one wins, and the earlier ones do not move to otherNames.
        if (segment.name.find(AB_TEST_PREFIX) != std::string::npos) {
            abTest = segment.name;
        } else {
            otherNames.push_back(segment.name);
        }
    }
    // Gets the ids of all segments, the test group's included, and comes before the return below
    // so that it happens without a group too.
    SegmentController::InitSegments(ids);
    // Without a group the method ends here, so the "TEST_" segments are not logged either.
    if (!abTest) {
        LogDataError("PF-NoAB-Segment-Found");
        return;
    }
    Analytics::LogEvent(TunnelwightAnalyticsEvent::SegmentEvent, {{"content", std::string("SetSegment")}, {"type", *abTest}});
    for (const std::string& name : otherNames) {
        // The name must begin with the prefix and go on after it: "TEST_A" is logged, while the
        // bare five characters "TEST_" are not.
        if (name.size() > 5 && name.starts_with("TEST_"))
            Analytics::LogEvent(TunnelwightAnalyticsEvent::SegmentEvent, {{"content", std::string("LogSegment")}, {"type", name}});
    }
}

void PFUserData::ResetForTests() {
    // The fresh state also has catalogRetry false, so a retry still waiting from before does
    // nothing when its delay ends.
    ThePFUserData() = PFUserDataState{};
    OnInventoryGet.Clear();
}
