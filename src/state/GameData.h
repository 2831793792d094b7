#pragma once
// The whole state of the player, held as class-level state that every subsystem reads and writes
// directly (main thread), in marked sections: saved (written and restored by the save record),
// kept from the loaded record for the start of play, and run-time; and the game-wide events that
// features subscribe to; then the player state's own operations, and the members defined by the
// subsystem each serves (in that subsystem's folder). Arrays keyed by an enumeration hold one
// element per member, indexed by the member's value.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chests/ChestSize.h"
#include "chests/rewards/PieSliceAward.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "events/EventBadgeSaveData.h"
#include "items/PPSEquipment.h"
#include "items/SeasonalItem.h"
#include "mining/Biomes.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"
#include "state/Struts.h"
#include "store/AdCostSaveData.h"

class ChestDrops;
class EncryptPrefs;
class GearStoreItem;
struct ItemCost;

class GameData {
public:
    using IntArray = std::vector<int32_t>;
    using BoolArray = std::vector<bool>;
    using StringList = std::vector<std::string>;

    // ---- Constants ----
    static constexpr std::string_view APPVERSION = "4.18.3";   // written into every save, compared on load
    static constexpr std::string_view SAVEVERSION = "5.4";     // layout of the save record
    static constexpr float GRAVITY_CONSTANT = 9.8f;           // a gravity equal to it is no override
    static constexpr int32_t touchSpeedLimit_ms = 50;         // minimum time between two accepted taps
    static constexpr std::string_view StorePageURL = "https://tunnelwight.example.com/store";
    // Filled with the system's name and version, the backend player id and the packed app version.
    static constexpr std::string_view SupportFormURL =
        "https://tunnelwight.example.com/forms/support?os={0}&player={1}&version={2}";
    static constexpr std::string_view FeedbackFormURL =
        "https://tunnelwight.example.com/forms/feedback?os={0}&player={1}&version={2}";
    static constexpr std::string_view TranslationsFormURL =
        "https://tunnelwight.example.com/forms/translations?os={0}&player={1}&version={2}";

    // ======== Saved ========
    // The save record writes every field of this section and a load restores it (the save
    // system's mapping in save/SavedState.cpp), so a field added here must be added there too;
    // state/GameDataSaved.h lists them for the check.

    // ---- Picks ----
    static inline double currentPicks{};

    // ---- Block inventories and counts ----
    static inline IntArray activeBlockInventory{};  // [BlockIndex] spendable, also the block-kind currencies
    static inline IntArray totalBlockInventory{};   // [BlockIndex] lifetime received, never lowered by spending
    static inline IntArray totalBlocksBroken{};     // [BlockIndex] broken by mining
    static inline IntArray chestsOpened{};          // [ChestSize]
    static inline IntArray eventChestsOpened{};     // [SpecialEvent]

    // ---- Pickaxes and biomes ----
    static inline BoolArray pickaxesUnlocked{};     // [Pickaxe]
    static inline IntArray pickaxeLevels{};         // [Pickaxe]
    static inline BoolArray biomesUnlocked{};       // [Biomes]
    static inline IntArray biomesTimeUnlocked{};    // [Biomes] openings of each time-limited biome

    // ---- Gear, items and treasures ----
    static inline IntArray ppsEquipmentLevels{};    // [PPSEquipment]
    static inline IntArray ppsCompanionLevels{};    // [Struts::PPSCompanion]
    static inline IntArray seasonalItemLevels{};    // [SeasonalItem]
    static inline BoolArray chestTreasures{};       // [Struts::ChestTreasure]
    static inline BoolArray seasonalTreasures{};    // [SeasonalTreasure]
    static inline BoolArray rareKeyLevels{};        // [RareKey]
    static inline IntArray bossItemLevels{};        // [Struts::BossPPSItem]
    static inline IntArray biomeItems{};            // [BiomeItem]
    static inline IntArray legacyRelicLevels{};     // block doubler, fuel, lighter, hopper

    // ---- Skills ----
    static inline IntArray skillLevels{};             // [SkillType]
    static inline IntArray skillTreePrestigeLevels{}; // [SkillTree]
    static inline int32_t skillPointsEarned{};
    static inline int32_t skillPointsPending{};

    // ---- Timers and counters ----
    static inline int32_t snowmonVisitTimer{};
    static inline int32_t bossRushTimer{};
    static inline int32_t bossRushLosses{};
    static inline int32_t boostSecondsRemaining{};
    static inline int32_t runicMachineWatchCount{};
    static inline int32_t runicMachineLastDay{};
    static inline int32_t CurrentLuckyPortalHealthRemain{};
    static inline bool IsLuckyPortalPending{};
    static inline int32_t friendPickaxeInviteProgress{};

    // ---- Daily rewards ----
    static inline int32_t daysRewardedStreak{};
    static inline int32_t lastDailyDayRewarded{};
    static inline int32_t maxRewardStreak{};
    static inline IntArray lastGemRewardArray{};      // BlockIndex values won by the three mystery boxes

    // ---- Special events, bosses and team event ----
    static inline std::string specialEventPayload{};
    static inline int32_t eventExpiringModalDayShown{};
    static inline StringList eventPopupsSeen{};
    static inline std::vector<EventBadgeSaveData> eventBadges{};
    static inline BoolArray easterUIEggsCollected{};  // [Struts::EasterEggUILocations]
    static inline std::string bossQueueList{};
    static inline int64_t lastBossSeasonEndTime{};    // Unix seconds
    static inline int32_t BossSeasonKills{};
    static inline std::string lastSeasonalBossName{};
    static inline bool lastSeasonalBossActive{};
    static inline BlockIndex lastSpookyCandyInChest{};
    static inline StringList BossSecretCodes{};
    static inline StringList teamSelectionPopupRunicPromotionClaimed{};

    // ---- Offers and store ----
    static inline int32_t specialOfferNextPrompt{};
    static inline StringList offersPurchased{};
    static inline int32_t pickFeatureHighlightNextPrompt{};
    static inline StringList pickaxeFeaturesPurchased{};
    static inline int64_t lastPurchaseDateUnix{};     // Unix seconds, -1 when none
    static inline std::vector<AdCostSaveData> adCostsSaveData{};
    static inline bool subRenewalDismissed{};         // the subscription renewal notice was dismissed
    // Digests of the store transactions already paid out, newest last: a purchase the store offers
    // again after a restart is not paid twice.
    static inline StringList iapTransactionsGranted{};

    // ---- Chests, tutorials and quests ----
    static inline int32_t FreeChestRunicCycleIndex{};
    static inline BoolArray tutorialsCompleted{};     // [TutorialType]
    static inline bool tutorialRunicClaimed{};
    static inline BoolArray tempQuestTrackingList{};  // the three quest rows

    // ---- Achievements and platform accounts ----
    static inline BoolArray achievementsEarned{};     // [Achievements::AcIds]
    static inline BoolArray GachievementsEarned{};    // [Achievements::AcIds]
    static inline bool UserAchievementAuth{};
    static inline bool AchievementPopUpReply{};
    static inline bool CloudPopupReply{};             // carried in the record, no other use
    static inline bool accountSyncedFB{};
    static inline int32_t lastSyncImportantPopupDay{};

    // ---- Rating, news and prompts ----
    static inline bool rateDisabled{};
    static inline int32_t ratePopUpDayOfYear{};
    static inline Struts::RatePopUp RateStatus{};
    static inline StringList NewsMessagesPopupsSeen{};
    static inline bool bvxCodesPromptShown{};

    // ---- Player settings ----
    static inline bool audioEnabled{};
    static inline float audioVolume{};                // master volume 0..1
    static inline bool audioBlockBreakDisabled{};
    static inline bool vibrateEnabled{};
    static inline bool vibrateCreepEnabled{};
    static inline bool shadowsEnabled{};
    static inline bool batterySaverEnabled{};
    static inline bool isBlockBreakDisabled{};
    static inline bool isPickSwingDisabled{};
    static inline int32_t gfxQualitySetting{};        // 0..2

    // ---- Notifications ----
    static inline bool pushNotifcationsEnabled{};     // loaded from the record's chest-notification flag
    static inline bool chestNotifEnabled{};
    static inline bool hopperNotifEnabled{};
    static inline bool bossNotifEnabled{};
    static inline bool abilityNotifEnabled{};
    static inline bool furnaceNotifEnabled{};
    static inline bool pushNotifPermRequested{};
    static inline bool pushIOSDialogPrompted{};       // carried in the record, no other use
    static inline bool pushTokenRegistered{};
    static inline int32_t lastPushDayOfTheYear{};
    static inline int32_t pushDismissCount{};

    // ---- Identity and backend ----
    // The anonymous player id. Once a load has completed, a missing id is made (32 lower-case hex
    // digits) and kept; before that it reads "" and makes nothing.
    static const std::string& userID();
    static void setUserID(std::string value);
    static inline std::string CustomID{};
    static inline engine::DateTime segmentsChecked{};
    static inline engine::DateTime statsPushed{};
    static inline bool updateRequired{};
    static inline engine::DateTime firstLaunchDate{};  // saved as a file time

    // ======== Kept from the loaded record ========
    // The record's values for the start of play; the record itself takes them from their
    // features when it is made (the equipped pickaxe, the biome in play, the time of the save).
    static inline Pickaxe _activePickaxe{};         // equipped again when play starts
    static inline Biomes _fromBiome{};              // for paying the time away
    static inline std::string _lastSaveTimeFromSave{};  // file time as decimal text
    static inline int32_t _furnaceBoostTime{};
    static inline int32_t _furnaceBoostLevel{};
    static inline bool _isRecoverySave{};
    static inline engine::DateTime lastSaveTime{};    // the save system sets it when it saves

    // ======== Run-time ========
    // Derived values, switches, pending grants and bookkeeping of this run: never saved.

    // ---- Picks per second (recomputed from the saved levels) ----
    static inline double rawPPS{};            // passive income without temporary boosts
    static inline double picksPS{};           // income with the temporary boost, earned every frame
    static inline std::string picksPStext{};
    // The gear store's rows, shared with the store screen's display list.
    static inline std::vector<std::shared_ptr<GearStoreItem>> GearStoreItemList{};
    static inline double BONE_CHANCE_WOLFPPS{};
    static inline double BASE_BONE_CHANCE_WOLFPPS{};
    static inline double SNOWFLAKE_CHANCE_SNOWFLAKEPPS{};
    static inline double BASE_SNOWFLAKE_CHANCE_SNOWFLAKEPPS{};

    // ---- Feature switches ----
    static inline bool critUnlocked{};
    // Read by the offline block count on its worker thread, hence atomic.
    static inline std::atomic<bool> hopperUnlocked{};
    static inline bool furnaceUnlocked{};

    // ---- Pending grants and counters of the run ----
    static inline int32_t eggBundlesPending{};
    static inline float AbilityPotionCritHitCounter{};
    static inline std::vector<BlockIndex> snowmonBlockList{};
    static inline std::string pickaxeFeaturePayload{};  // the start-up check's featured-pickaxe offer
    static inline std::deque<ChestSize> chestPendingOpenQueue{};

    // ---- Session and loading bookkeeping ----
    static inline std::string playfabID{};
    static inline std::string StoragePath{};
    static inline bool isLoading{};
    static inline bool loadSucceeded{};
    static inline bool loadExceptionOccured{};
    // The start of play has paid the time away since the loaded save: this run pays it no more
    // (a recovery copy, another load completion, the main scene again); pauses pay their own.
    static inline bool _lastSaveTimeSpent{};
    static inline engine::Stopwatch touchLimitStopwatch{};  // time since the last accepted tap

    // ======== Operations of the player state (state/) ========
    // ---- Blank state and starting over (GameData.cpp, GameDataReset.cpp) ----
    // Gives the progress arrays new blank arrays and the blank fields their blank values.
    static void SetGameDataToBlank();
    // Puts the player state and every feature back to a new game, the player's ids forgotten
    // (the destructive reset: the save system then saves and loads the fresh state). Settings,
    // the rating state and the other player choices stay.
    static void resetData();
    // A prestige's share, after its price was paid and the level raised: only Plain unlocked and
    // in play, the blocks cleared on prestige gone, the power's progress reset, Wood (first
    // prestige, with one Wood block more) or Endstone when owned equipped.
    static void ExecutePrestigeDataReset();

    // ---- Picks and block inventory (GameDataPicks.cpp, GameDataInventory.cpp) ----
    static void EarnPicks(double newPicks);  // amounts that are not positive change nothing
    static void SpendPicks(double cost);     // callers check the balance first
    static void AddBlockToInventory(BlockIndex block, int32_t numOfBlocks, bool broken,
                                    int32_t rawAmountOfBlocksBroken);
    static void RemoveBlockFromInventory(BlockIndex block, int32_t numOfBlocks);
    static int32_t GetBlockCount(BlockIndex b);

    // ---- The save folder (GameDataStoragePath.cpp) ----
    // Right before the first load: the folder among the app's save folders (the persistent data
    // folder and the setting "ExtraSaveFolders") whose newest valid save has the most lifetime
    // picks; the others' save files are moved into their "replaced" folder. Also clears the save
    // writer's leftovers of a killed run from the candidates.
    static void InitPath();
    static constexpr const char* kExtraSaveFoldersSetting = "ExtraSaveFolders";  // paths, one a line
    static constexpr const char* kReplacedFolder = "replaced";

    // ---- Settings and links (GameDataSettings.cpp) ----
    static void UpdateFrameRate();  // 30 frames per second with the battery saver, else 60
    static void UpdateGravity();
    static void SetGFXQualityLevel(int32_t newLevel, bool playSFX);
    static void OpenAppStore();
    static std::string SupportURL();
    static std::string FeedbackURL();
    static std::string TranslationsURL();
    static std::string PackedAppVersion();  // "4.18.3:<quality>:<1 with a valid purchase, else 0>"

    // ---- Gravity (run-time) ----
    static inline float CurrentGravity{};
    static inline float CurrentBiomeGravity{};
    static inline float CurrentPickaxeGravity{};

    // ---- Events (raised on the main thread; subscribe and unsubscribe from any thread) ----
    using BlockAddedDel = engine::Delegate<void(BlockIndex, int32_t)>;
    // (picks, picks text, critical hit, block damage)
    static inline engine::Event<double, const std::string&, bool, double> TouchPickEvent{};
    static inline engine::Event<double, const std::string&, bool, double> SwingPickEvent{};
    static inline engine::Event<> PPSChangeEvent{};
    static inline engine::Event<BlockIndex, int32_t> BlockAddedEvent{};
    static inline engine::Event<> OnBlockSpentEvent{};
    static inline engine::Event<> OnTimerEvent{};
    static inline engine::Event<> OnPickaxeUpgradeEvent{};
    static inline engine::Event<> GravityChanged{};
    static inline engine::Event<> QualityChange{};
    // A setting the player changed by a tap that the player state carries out (the graphics
    // quality, playSFX): the menu's click.
    static inline engine::Event<> SettingTapEvent{};

    // Back to the start-up values of a new player, with no event subscribers and no store rows.
    static void ResetForTests();

    // Calls f(name, field) for every field of the saved section, in its order (state/GameDataSaved.h).
    template <class Fn>
    static void VisitSavedFields(Fn&& f);

    // ======== Members defined by the subsystem they serve ========
    // Use cases with one owner stay members here, where every caller finds them, and are defined
    // in their owner's folder, which may reach what the ground floor may not.

    // ---- core/: loading, old records, the start of play and the time away (GameDataLoad.cpp,
    // GameDataMigrations.cpp, GameDataStart.cpp, GameDataIdle.cpp) ----
    // Applies a save record to the state and the features (older records converted on the way),
    // then reports the load as completed. A record marked as a test build's applies nothing.
    // fromRecovery: the record came from outside the local files; it leaves the kept values of
    // the last local load and pays no time away.
    static void LoadData(const EncryptPrefs& record, bool fromRecovery);
    // Applies a record from outside the local files (the cloud copy) while the game runs, over a
    // blank state (behind the fade in the main scene), then saves; null applies nothing. With
    // checkHash a record that fails the save's load check is refused, and the player told when it
    // was a recovery (in the main scene at once, else once when it starts).
    static void CloudLoadEncryptPrefs(const EncryptPrefs* record, bool checkHash, bool recovery);
    // Converts the state a record of an older version produced (and the record's fields the rest
    // of the load reads) to the current layout.
    static void NewVersionMigrations(EncryptPrefs& encPrefs);
    // The popup of a refused outside record.
    static void SendHashErrorPopup();
    // Each start of the main scene, once the save has been applied: the power meter, the pickaxe,
    // the one-second timer, the time away since the loaded save (once a run), the first popups.
    static void StartGame();
    static void updateTimersInScene(const std::string& lastSaveTimeFromSave, Biomes fromBiome, int32_t furnaceBoostTime,
                                    int32_t furnaceBoostLevel, bool isRecovery);
    static void AttemptToShowLatestNewsPopup();
    static constexpr const char* kSeasonalTimer = "SeasonalTimer";
    static void OnTimerTick();  // every second: the two countdowns, then OnTimerEvent
    // The time away since lastSave: every module's countdowns, the player state's, then the
    // income (the return-reward screen past a quarter of an hour, else at once).
    static void HandleIdleTime(engine::DateTime lastSave, Biomes rewardBiome);
    // The seconds paid for an absence from lastSave to now: whole seconds, 0 for a time in the
    // future, at most the balance's cap (and three days on the device's own clock); -1 when the
    // absence is over 360 days, which pays nothing.
    static int32_t SecondsAwayToPay(engine::DateTime lastSave, engine::DateTime now);
    // Pays the time away at once: the hopper's blocks (from 300 s) and the picks, with the "+".
    static void PayTimeAway(int32_t seconds);
    static double CalculatePicksGainFromOfflineSeconds(int32_t seconds);

    // ---- mining/: taps and hits on the block (GameDataTaps.cpp) ----
    static void touchPick();   // one tap on the current block, at most one per touchSpeedLimit_ms
    static void truePick();    // one full pickaxe swing
    static void laserPick();   // one laser hit: picks only, no block damage

    // ---- items/: the passive income, the gear store and paying a price (GameDataIncome.cpp,
    // GameDataGearStore.cpp, GameDataSpending.cpp) ----
    // Recomputes picks per second from gear, items, treasures and stats.
    static void updatePPS();
    static void recalculateDropChance(Struts::ItemType type, int32_t index, double& GLOBAL_CHANCE,
                                      double BASE_CHANCE);
    // Builds the gear store's rows.
    static void InitStructData();
    static void InitGearData();
    // Pays the price from the block inventory or runic; false, paying nothing, when the player
    // holds too little (the caller plays InsufficientFunds).
    static bool AttemptToSpendCurrency(const ItemCost& iCost, const std::string& itemName);

    // ---- chests/: chest and reward grants (GameDataGrants.cpp) ----
    // Grants a rolled chest at once, in a fixed order. The record is outside input: an unknown
    // kind or a negative amount is skipped with a logged error and the rest still granted.
    static void handleChestDrops(const ChestDrops& newChest);
    // Pays a wheel slice of the kinds the state pays (blocks, pickaxe, ability cards, a chest).
    static void handleReward(const PieSliceAward& award);
    // Opens the chest now; true whatever the chests do with it.
    static bool AwardIAPChest(ChestSize size);
    // Takes the next waiting chest off the queue now and opens it a frame later; callback runs
    // after the last chained opening (not at all when nothing opens).
    static void ProcessChestPendingQueue(std::function<void()> callback = {});
    // When the last opening scene closes: a waiting egg bundle, else the upsell or the featured
    // pickaxe when their thresholds are reached.
    static void ReturningFromChestAnimation();
    static bool CheckForPendingEggBundlesToShow();

    // ---- store/: purchases and upgrades (GameDataPurchases.cpp) ----
    // A refusal changes nothing: a price the player cannot pay plays InsufficientFunds, the
    // pickaxe power running (or, for the cooldown refresh, nothing cooling down) shows a popup.
    static bool purchasePickaxeWithBlock(Pickaxe newPick, const ItemCost& iCost);
    // After an unlock: back to the default views, the upgrade sounds, the model's unlock spin.
    static void PickaxeSpinInAnimation(Pickaxe newPick);
    static bool upgradePickaxeWithPicks(Pickaxe pick);
    // Fewer than one level counts as one; the price is the block cost times the levels.
    static bool upgradePickaxeWithBlock(Pickaxe pick, int32_t numOfLevels);
    static bool StorePowerup_available(Struts::StorePowerups item);
    // An unavailable power-up refuses silently.
    static bool attemptStorePowerupPurchase(Struts::StorePowerups item, const ItemCost& iCost);
    // Applies a power-up without paying (also for redeemed codes).
    static void StorePowerup_Purchase(Struts::StorePowerups item);
    // A premium chest for runic, opened at once; false for any other kind (no sound). No caller.
    static bool PurchaseIAPChest(ChestSize size);
    // A gear item at its final level refuses silently. Asks for no cloud save.
    static bool upgradePPSItem(PPSEquipment itemToUpgrade, const ItemCost& iCost);
    static void AwardUnlockablePPSItem(Struts::PPSCompanion item);
    static void AwardUnlockableSeasonalItem(SeasonalItem item);

    // ---- events/: the hidden Easter eggs (GameDataEasterEggs.cpp) ----
    static bool IsEasterEggLocationEnabled(Struts::EasterEggUILocations loc);

    // ---- services/: the prompts after a biome change (GameDataPrompts.cpp) ----
    static void CheckForConditionalBiomePopups();

    // ---- debug/: the test menu's fill (GameDataTesting.cpp) ----
    // The debug menu's random fill of picks, blocks and runic (the shared generator).
    static void testingData();

private:
    friend struct GameDataStartup;
    // Adds to one count, stopping at the 32-bit limit.
    static void AddToCounts(IntArray& counts, BlockIndex block, int32_t n);
    // A chest's blocks: spendable and lifetime counts and the lifetime record, with no block event.
    static void AddChestBlocks(BlockIndex block, int32_t numOfBlocks);
    static void ApplyStartupValues();
    static inline std::string _userID{};
};
