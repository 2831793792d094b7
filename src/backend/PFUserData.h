#pragma once
// The player's backend data beyond login and save: the item catalogue with its custom data, the
// player's inventory (the inbox reads it) with the runic the server grants, the statistics that
// feed the server's leaderboards, reading statistics and leaderboards, and the player's segments.
// Failures are only logged; the callers' next trigger asks again. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Delegate.h"
#include "platform/Backend.h"

class PFUserData {
public:
    static constexpr const char* RUNIC_CURRENCY_CODE = "RN";
    static constexpr const char* TARGET_CATALOG = "1";
    // A segment whose name holds this is the player's A/B test group.
    static constexpr const char* AB_TEST_PREFIX = "ABTest";
    // Seconds (scaled) before a failed catalogue read is tried again.
    static constexpr float kCatalogRetrySeconds = 5.0f;

    using LeaderboardCallback = std::function<void(const platform::Backend::Leaderboard&)>;
    using Item = platform::Backend::ItemInstance;

    // Raised after a catalogue read and after an inventory read.
    static inline engine::Event<> OnInventoryGet;
    // Item id -> its custom data object; none before the first read.
    static const std::optional<std::map<std::string, nlohmann::json>>& catalogCustomData();
    // The player's items from the last inventory read; none before the first.
    static const std::optional<std::vector<Item>>& Inventory();

    static void GetCatalogs();
    // Reads the inventory and redeems the runic the server granted ("RN") once.
    static void CheckVirtualCurrencies(bool retryCall);
    // Uses up one use of an item; the callback gets the item on success only.
    static void ConsumeItem(const Item& item, std::function<void(const Item&)> callback);
    // The 30 lifetime values of the player, in their fixed order, to "UpdateUserStatData".
    static void UpdateUserStats(bool retryCall);
    static void UpdateUserStat(const nlohmann::json& param, bool retryCall);
    // The callback runs after the answer or the failure.
    static void UpdateOtherUserStat(const nlohmann::json& param, bool retryCall, std::function<void()> callback);
    // The player's value of the statistic, 0 when none; a failed read calls nothing.
    static void GetStatistic(const std::string& statName, std::function<void(int32_t)> callback);
    static void GetLeaderboard(const std::string& leaderboardName, int32_t startPosition, int32_t maxResultsCount,
                               bool isRetry, LeaderboardCallback callback);
    static void GetLeaderboardAroundPlayer(const std::string& leaderboardName, int32_t numEntries, bool isRetry,
                                           LeaderboardCallback callback);
    // Seconds since that Unix time; -1 when it is 0 or below.
    static int32_t GetSecondsSinceLastPurchase(int64_t lastPurchaseUnix);
    // The statistics object as UpdateUserStats sends it now (keys in their order).
    static nlohmann::ordered_json CollectUserStats();

    // The player's segments and A/B test group.
    static void CheckPFSegements(bool retryCall);
    static void OnCheckPFSegmentsSuccess(const std::optional<std::vector<platform::Backend::Segment>>& segments);

    static void ResetForTests();

private:
    static void OnStatsAnswer(const platform::Backend::FunctionResult& result, const char* errorPrefix);
};
