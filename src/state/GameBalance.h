#pragma once
// The tuning values of the whole game. Exactly one record is in force (gameBalance); features
// read its members directly when they need them. The constructor holds the built-in defaults, so
// the game plays with no file and no network; a cached or server copy replaces the record only
// after it has passed its checks (see GameBalanceLoader.h).
//
// Members are declared in the order in which a balance document writes them; the document's
// integrity digest covers that written form, so the order is part of the format.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/SkillType.h"
#include "bosses/BossType.h"
#include "chests/ChestDrops.h"
#include "chests/ItemCost.h"
#include "engine/Delegate.h"
#include "events/SpecialEvent.h"
#include "mining/Biomes.h"
#include "mining/Block.h"
#include "mining/BlockIndex.h"
#include "mining/MythicalPPSItemType.h"
#include "pickaxes/Pickaxe.h"
#include "pickaxes/PickaxeDefinition.h"
#include "services/ConditionalCTA.h"
#include "state/OrderedMap.h"
#include "state/Struts.h"

// A price as the balance stores it.
struct ItemCostGameBalance {
    BlockIndex blockCost{};
    int32_t costInt = 0;
    bool operator==(const ItemCostGameBalance&) const = default;
};

// Upgrade currency, upgrade price and picks-per-second share of a mythical machine.
struct MythicalBalanceStruct {
    BlockIndex BlockCostType{};
    int32_t BlockCost = 0;
    double PPSPercentPrestige = 0.0;
    bool operator==(const MythicalBalanceStruct&) const = default;
};

// One switch per analytics or attribution service. Nothing reads them.
struct EnabledAnalyticsPlatforms {
    bool facebookEnabled = true;
    bool engineAnalyticsEnabled = false;
    bool firebaseEnabled = true;
    bool amplitudeEnabled = true;
    bool kochavaEnabled = false;
    bool applovinEnabled = false;
    bool operator==(const EnabledAnalyticsPlatforms&) const = default;
};

class GameBalance {
public:
    using BlockTable = OrderedMap<BlockIndex, Block>;

    // ---- Class-level state (never written to a document) ----
    static inline const std::string CurrentGameBalanceVersionString = "37";
    static inline int32_t CurrentGameBalanceMinorVersionNumber = 0;
    static inline std::shared_ptr<GameBalance> gameBalance = std::make_shared<GameBalance>();
    // Raised after a new record has been applied. The subsystems whose values derive from the
    // record subscribe from their module units, so they follow it ahead of any object.
    static inline engine::Event<> OnGameBalanceRefreshed{};

    GameBalance();

    // ---- Cached and server copies (GameBalanceLoader.cpp) ----
    // Reads "gb.json" of the storage folder on a worker thread and applies it when it passes.
    static void CheckLocalBalance();
    // A read of the cached copy is under way: what is rolled from the balance (the artifacts)
    // waits for its outcome, so one save gives the same result on every start.
    static bool LocalBalancePending() { return localChecksPending_ > 0; }
    // Asks the server for a copy; without a session, one forced login and one retry. Defined by
    // the backend session (backend/GameBalanceCloud.cpp).
    static void CheckCloudBalance(bool retryCall);
    // The server's answer: an error text, or the document (absent when the script returned none).
    static void OnCloudBalanceCheckResult(const std::optional<std::string>& scriptError,
                                          const std::optional<std::string>& functionResult);
    // Makes the candidate current when its digest and version pass and its values are in range
    // (a range problem is reported); true when it did.
    static bool InitGameBalance(std::shared_ptr<GameBalance> candidate);
    // Applies a server copy and, when it was accepted, caches it.
    static void InitCloudGameBalance(std::shared_ptr<GameBalance> candidate);
    // Refreshes the record's digest and writes it to "gb.json" on a worker thread.
    static void SaveGameBalanceData(std::shared_ptr<GameBalance> record);

    // The stored digest matches the record.
    bool IsValid();
    // Replaces the digest by the one of the record; the version members stay as they are.
    void SetHashAndVersion();
    // The Base64 text whose SHA-256 is the digest.
    std::string GenerateSalt() const;
    std::string ComputeHash() const;
    static std::string SerializeGameBalanceToString(const GameBalance& record);
    // Reads a document over the defaults. A document that is malformed or incomplete (a missing
    // biome or pickaxe, a biome that cannot draw, a number out of range, an unknown table key) or
    // fails RangeProblem gives no record and the reason in error; "null" gives "GB was null".
    static std::shared_ptr<GameBalance> DeserializeGameBalance(const std::string& text, std::string& error);

    // Content checks of the debug menus.
    bool IsGameBalanceValidator() const;
    bool checkPickaxeDefValidator() const;
    bool checkBiomeCostValidator() const;
    // The first value that play cannot stand, as "path: reason", or empty: the debug menus'
    // content checks and every block health in (0, kMaxBlockHealth]. A health of 0 or below
    // would soft-lock idle mining; a huge one breaks every block at once and overflows the
    // counters' whole numbers. Documents that fail it are refused whole before they are applied.
    std::string RangeProblem() const;
    // Whole-number hits stay exact below 2^53; this leaves room for damage on top.
    static constexpr double kMaxBlockHealth = 1e15;

    // The digest's salt: the stored setting "GameBalanceDigestSalt", by default the build's own.
    static std::string DigestSalt();
    static constexpr const char* kDigestSaltSetting = "GameBalanceDigestSalt";
    static constexpr const char* kDefaultDigestSalt = "Tunnelwight";
    static constexpr const char* kCacheFileName = "gb.json";

    // A fresh default record, no subscribers.
    static void ResetForTests();

private:
    static inline int32_t localChecksPending_ = 0;

public:

    // ---- Identity and integrity ----
    std::string GameBalanceVersionString = CurrentGameBalanceVersionString;
    int32_t GameBalanceMinorVersionNumber = CurrentGameBalanceMinorVersionNumber;
    std::string gameBalanceHash;  // key "seed"

    // ---- Tables ----
    // The numbers of each pickaxe; the catalogue (PickaxeController) is built from them.
    OrderedMap<Pickaxe, PickaxeDefinition> PickaxeDef;
    OrderedMap<Biomes, BlockTable> BiomeDef;
    OrderedMap<Biomes, ItemCost> BiomeCost;

    // ---- Ads, runic machine, invites and featured pickaxe ----
    int32_t AdBoostRewardSeconds = 14400;
    int32_t AdBoostMaxLevel = 5;
    int32_t RunicMachineReward = 1;
    int32_t RunicMachineRewardElite = 5;
    int32_t RunicMachineWatchLimit = 30;
    int32_t FriendPickaxeInviteReq = 5;
    Pickaxe FriendInvitePickaxe = Pickaxe::Heart;
    int32_t PickaxeFeatureRunicCost = 500;

    // ---- Price curves ----
    double PrestigePicksCostSeconds = 86400.0;
    double PickaxePicksUpgradeCostScalar = 0.1;
    float BiomeCostCurveNumerator = 18.0f;
    float BiomeCostCurveScalar = 715.0f;
    float BiomeCostCurveExponent = -0.12f;
    float ItemCostCurveNumerator = 18.0f;
    float ItemCostCurveScalar = 715.0f;
    float ItemCostCurveExponent = -0.12f;
    float SkillTranscendScalar = 1.0f;
    int32_t SkillTranscendCostCap = 15;
    double EarlyScalar = 6.0;
    double EarlyExp = 3.5;
    int32_t EarlyOffset = 2;
    double MidExp = 5.5;
    int32_t MidOffset = -2;
    double LateExp = 4.3;
    int32_t LateOffset = 220;
    int32_t EarlyGameCrossover = 11;
    int32_t LateGameCrossover = 90;

    // ---- Analytics switches ----
    EnabledAnalyticsPlatforms AnalyticsPlatforms;

    // ---- Furnace ----
    float FurnaceTimerScalar = 1.0f;
    std::vector<int32_t> FurnaceAdBoostWeights{5, 5, 2, 1};

    // ---- Bosses ----
    int32_t BossRunicResetCost = 10;
    int32_t BossBlockRequirement = 100;
    int32_t BossTimerBase = 10800;
    int32_t BossItemBaseCost = 25;
    int32_t BossItemLevelIncreaseBase = 1;
    float BossItemLevelInceraseScaling = 0.2f;
    OrderedMap<Struts::BossPPSItem, double> BossItemPPSPerLevel;
    int32_t bossCarrotResetCost = 50;
    std::vector<BossType> BossRotationDefault;
    int32_t SeasonalBossKillQuest = 50;
    int32_t SeasonalBossQuestReward = 50;

    // ---- Chests, pick sink and tutorials ----
    ChestDrops ChestDef;
    int32_t pickSyncBlocksPerChest = 100;
    double pickSinkBlocksLeft = 50.0;
    int32_t pickSinkFreeRefills = 3;
    double pickSinkRefillTime = 43200.0;
    int32_t ChestMultValue = 1;
    int32_t GoldPremiumChestCost = 150;
    int32_t DiamondPremiumChestCost = 500;
    int32_t SuperMagicalPremiumChestCost = 800;
    int32_t PumpkinPremiumChestCost = 400;
    int32_t HarvestPremiumChestCost = 400;
    int32_t WinterPremiumChestCost = 400;
    int32_t EasterPremiumChestCost = 400;
    int32_t BossRushPremiumChestCost = 400;
    int32_t MLPartyPremiumChestCost = 400;
    int32_t HeartLargePremiumChestCost = 400;
    double tutPickCountOpenStore = 100.0;
    double tutPickCountBuyBlock = 10.0;
    int32_t tutBlocksRequiredForChest = 10;
    int32_t tutBlocksRequiredForBoss = 10;
    int32_t ChestMemoryOrganicPickaxe = 200;
    int32_t ChestMemoryIAPPickaxe = 10;
    int32_t chestDiscoveryBlockCounter = 1000;
    int32_t ironChestWeight = 120;
    int32_t silverChestWeight = 18;
    int32_t goldChestWeight = 4;
    int32_t diamondChestWeight = 1;
    int32_t supmagChestWeight = 0;
    double spookyChestReplaceChance = 0.7;
    double harvestChestReplaceChance = 0.7;
    double winterChestReplaceChance = 0.7;
    double easterChestReplaceChance = 0.7;

    // ---- Events and visits ----
    int32_t papaKlausVisitCooldown = 10800;

    // ---- Boss rush ----
    int32_t bossRushCooldown = 5400;
    int32_t bossRushCooldownLoss = 1800;
    int32_t bossRushCooldownIncrease = 600;
    int32_t bossRushRunicCost = 10;
    int32_t bossRushTimeIncrease = 15;

    // ---- Free chests, time away and offerwall ----
    std::vector<int32_t> FreeRunicCycle{1, 0, 0, 2, 0, 0, 0, 3, 0, 0};
    int32_t MaxBackgroundProductionSeconds = 604800;
    bool offerwallOverride = true;

    // ---- Mobs and discovery ----
    float mobRollInterval = 30.0f;
    double mobRollChance = 0.25;
    double chestMobChance = 0.05;
    int32_t discBlockProgressReq = 10000;
    double discPassiveReset = 14400.0;

    // ---- Runic packs ----
    int32_t RunicCount_XSmall = 30;
    int32_t RunicCount_Small = 100;
    int32_t RunicCount_Med = 330;
    int32_t RunicCount_Large = 800;
    int32_t RunicCount_XLarge = 2150;
    int32_t RunicCount_XXLarge = 4800;
    int32_t RunicCount_Free = 60;

    // ---- Ender pearls and other prices ----
    int32_t enderChestCost = 3;
    int32_t abilitySlotEnderCost = 10;
    int32_t artifactSlotEnderCost = 10;
    int32_t skillTreeTranscendEnderCost = 1;
    int32_t eyeEnderPickaxeEnderCost = 25;
    int32_t mobSummonCost = 5;
    int32_t cooldownRefreshCost = 50;
    int32_t skillTreeResetCost = 30;

    // ---- Artifacts ----
    int32_t ArtifactSlotRunicCost = 100;
    int32_t DefaultArtifactSkillWeight = 100;
    OrderedMap<SkillType, int32_t> ArtifactSkillWeight;
    double ArtifactUpgradeScalar = 1.2;
    double ArtifactUpgradeExp = 1.8;
    int32_t ArtifactUpgradeOffset = 1;
    int32_t ArtifactUpgradeCap = 1000;
    double ArtifactRerollScalar = 1.0;
    double ArtifactRerollExp = 1.4;
    int32_t ArtifactRerollOffset = 0;
    int32_t ArtifactRerollCap = 150;
    double ArtifactTrashScalar = 1.0;
    double ArtifactTrashExp = 1.2;
    int32_t ArtifactTrashOffset = 0;
    int32_t ArtifactTrashCap = 100;

    // ---- Subscription, taps, events and calls to action ----
    int32_t SubscriptionRunicDrip = 20;
    int32_t SubscriptionRunicCap = 1000;
    float AutoPickTime = 0.25f;
    float frankPieWaveTime = 5.0f;
    float harvestPickaxesMobsToSummon = 20.0f;
    int32_t teamSelectRunicCost = 25;
    int32_t teamResetRunicCost = 25;
    int32_t teamResetAdCost = 5;
    int32_t goldCoinsPotCost = 15;
    int32_t potTotalCoinsRequirement = 100;
    int32_t luckyBiomeSeconds = 90;
    OrderedMap<SpecialEvent, ItemCostGameBalance> teamItemCostToContribute;
    OrderedMap<MythicalPPSItemType, MythicalBalanceStruct> mythicItemBalance;
    std::vector<int32_t> CTASuspendMap{1, 1, 3, 5, 7, 14};
    OrderedMap<ConditionalCTA, int32_t> CTARunicRewards;
    int32_t maxEnderPearlsEarnedFromPickaxe = 10;
    int32_t maxEnderChestsEarnedFromPickaxe = 3;
};
