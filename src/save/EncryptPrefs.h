#pragma once
// The one save record: every value that survives a restart is copied into one of these, and that
// object is what the local save files, the platform's saved games and the cloud copy store. A
// record is made per save (a snapshot of the live game, on the main thread) or per load (read from
// one of its forms, on any thread) and dropped after use; nothing keeps one between saves.
//
// The members are listed in the order of the stored forms; `save/EncryptPrefsFields.h` names each
// with its stored element and the oldest record version that holds it. Lists and arrays may be
// absent (std::nullopt), which the forms keep apart from empty: `{std::in_place}` is an empty
// list, `{}` an absent one. Members marked "kept" are no longer written by the game but stay in
// the format and in the digest of older versions; the snapshot leaves them at their defaults.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/AbilitySaveData.h"
#include "abilities/AbilityType.h"
#include "abilities/BucketState.h"
#include "abilities/SkillTree.h"
#include "abilities/SkillType.h"
#include "abilities/StatusEffectData.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/RuntimePlatform.h"
#include "events/EventBadgeSaveData.h"
#include "events/SnomonRarities.h"
#include "events/TeamContributionSaveData.h"
#include "events/TeamSaveData.h"
#include "items/PPSEquipment.h"
#include "items/RareKey.h"
#include "items/SeasonalItem.h"
#include "items/SeasonalTreasure.h"
#include "mining/BiomeItem.h"
#include "mining/BiomeTimer.h"
#include "mining/Biomes.h"
#include "mining/BlockIndex.h"
#include "mining/MythicalStruct.h"
#include "pickaxes/Pickaxe.h"
#include "powers/SonoAudioTracks.h"
#include "progression/MissionGoalSaveData.h"
#include "progression/RecordSaveData.h"
#include "services/ConditionalCTAData.h"
#include "state/Struts.h"
#include "store/AdCostSaveData.h"
#include "store/PickSyncDefaults.h"

class EncryptPrefs {
public:
    template <class T>
    using List = std::optional<std::vector<T>>;
    using Text = std::optional<std::string>;

    // The format version the game writes, and the game version it names as the writer.
    static constexpr std::string_view kSaveVersion = "5.4";
    static constexpr std::string_view kAppVersion = "4.18.3";

    // The digest's private texts and offsets (stored settings; their defaults are the ones every
    // existing save was made with, so they must not change).
    struct DigestKeys {
        std::string firstText;    // 5 lower-case letters and digits
        std::string secondText;   // 6 lower-case letters
        int32_t picksOffset = 0;  // added to totalPicks
        int32_t ppsOffset = 0;    // added to picksPS
        static DigestKeys FromSettings();
    };
    static constexpr const char* kFirstTextSetting = "SaveDigestFirstText";
    static constexpr const char* kSecondTextSetting = "SaveDigestSecondText";
    static constexpr const char* kPicksOffsetSetting = "SaveDigestPicksOffset";
    static constexpr const char* kPPSOffsetSetting = "SaveDigestPPSOffset";

    // Default values of the member lists.
    template <class E, class T>
    static std::vector<T> PerMember(T value) { return std::vector<T>(engine::EnumCount<E>(), value); }
    template <class T>
    static std::vector<T> Filled(size_t count, T value) { return std::vector<T>(count, value); }

    // The empty record: every member at its default.
    EncryptPrefs();
    // A record of the live game as it is now, with its digest (main thread only).
    static EncryptPrefs Snapshot();

    // Puts the members newer than the oldest format back to their defaults (done to a record of
    // unknown version before it is refused).
    void ResetNewVariables();
    // From the first launch to now (local time).
    static engine::TimeSpan GetTotalPlayTime();

    // ---- Digest (EncryptPrefsDigest.cpp) ----
    // The digest of this record as 64 lower-case hex digits; nothing when the record lacks a list
    // its version's digest needs. Leaves the digested text in DigestText().
    std::optional<std::string> EncryptSalt();
    static bool checkHash(EncryptPrefs& record);
    const std::string& DigestText() const { return digestText_; }

    // The one gate of every record read from a save file or from outside the game (the cloud
    // copy) before it is loaded: it must hold every list its version's digest needs and carry the
    // digest of its own values. A record that passes also drops the update notice it was saved
    // with when it is of another format than this build writes (that build has been replaced).
    enum class LoadCheck { Passed, Incomplete, DigestMismatch };
    static LoadCheck CheckForLoad(EncryptPrefs& record);

    // ---- Forms (EncryptPrefsForms.cpp); none throws ----
    // XML document text; nothing (with `error`) when a number is not finite.
    std::optional<std::string> ToXml(std::string* error = nullptr) const;
    // The record an XML text holds; nothing (with `error`) when it holds none. `notes` receives
    // the values that were refused and left at their defaults.
    static std::optional<EncryptPrefs> FromXml(const std::string& text, std::string* error = nullptr,
                                               std::vector<std::string>* notes = nullptr);
    std::optional<std::string> ToJson(std::string* error = nullptr) const;
    static std::optional<EncryptPrefs> FromJson(const std::string& text, std::string* error = nullptr,
                                                std::vector<std::string>* notes = nullptr);
    // A snapshot's JSON form for the cloud copy; failures are reported and give nothing.
    static std::optional<std::string> PrepareSaveDataForPF();
    static std::optional<EncryptPrefs> CreateFromJson(const std::string& json);
    // A snapshot's XML form as bytes, and the reverse (no digest check).
    static std::optional<std::string> GetSaveFileInBytes();
    static std::optional<EncryptPrefs> CreateFromBytes(const std::string& bytes);
    // The record of a save file, only when it exists, reads and passes its digest check.
    static std::optional<EncryptPrefs> LoadSingleFileFromDisk(const std::string& filePath);

    // ---- Version tests (SaveVersion.cpp): exact texts, cumulative ----
    static bool IsOlderThanV2(const Text& version);
    static bool IsOlderThanV3(const Text& version);
    static bool IsOlderThanV34(const Text& version);
    static bool IsOlderThanV35(const Text& version);
    static bool IsOlderThanV39(const Text& version);
    static bool IsOlderThanV45(const Text& version);
    static bool IsOlderThanV46(const Text& version);
    static bool IsOlderThanV51(const Text& version);
    static bool IsOlderThanV52(const Text& version);
    static bool IsOlderThanV53(const Text& version);

    // ---- Identity of the record ----
    bool isBetaSave{};  // kept
    Pickaxe activePickaxe = Pickaxe::Wood;
    Biomes activeBiome = Biomes::Plain;
    Struts::RatePopUp ratePopupStatus = Struts::RatePopUp::HasRated;
    engine::RuntimePlatform platformID{};

    // ---- Flags and counts by enumeration ----
    List<bool> achievementsEarned{};
    List<bool> GachievementsEarned{};
    List<bool> biomesUnlocked{};
    List<bool> pickAxesUnlocked{};
    List<bool> chestTreasures{PerMember<Struts::ChestTreasure>(false)};
    List<bool> seasonalTreasures{PerMember<SeasonalTreasure>(false)};
    List<bool> rareKeyLevels{PerMember<RareKey>(false)};
    List<bool> easterUIEggsCollected{PerMember<Struts::EasterEggUILocations>(false)};
    List<int32_t> ppsEquipmentLevels{PerMember<PPSEquipment>(0)};
    List<int32_t> biomeItems{PerMember<BiomeItem>(0)};
    List<int32_t> ppsCompanionLevels{PerMember<Struts::PPSCompanion>(0)};
    List<int32_t> seasonalItemLevels{PerMember<SeasonalItem>(0)};
    List<int32_t> bossPPSItemLevels{PerMember<Struts::BossPPSItem>(0)};
    List<int32_t> activeBlockInventory{};
    List<int32_t> totalBlockInventory{};
    List<int32_t> totalBlocksBrokenArray{std::in_place};
    List<int32_t> biomesTimeUnlocked{std::in_place};
    List<int32_t> specificChestsOpened{std::in_place};
    List<int32_t> eventChestsOpened{std::in_place};
    List<int32_t> skillLevels{PerMember<SkillType>(0)};
    List<int32_t> skillTreePrestigeLevels{PerMember<SkillTree>(0)};
    List<int32_t> legacyRelicLevels{Filled<int32_t>(4, 0)};
    List<int32_t> pickaxeLevels{PerMember<Pickaxe>(0)};

    // ---- Counters, settings and instants ----
    int32_t skillPointsEarned{};
    int32_t skillPointsPending{};
    int32_t prestigeLevel{};
    int32_t chestsOpened{};
    float onFireCoolDown{};
    bool updateRequired{};
    bool rateDisabled{};
    bool achievementAuth{};
    bool achievementPopup{};
    bool CloudPopupReply{};
    bool bvxCodesPromptShown{};
    bool accountSyncedFB{};
    bool subRenewalDismissed{};
    engine::DateTime segmentsChecked{};
    engine::DateTime statsPushed{};
    engine::DateTime newsRead{};
    int32_t lastRatePopUpDayOfTheYear{};
    int32_t daysRewardedStreak{};
    int32_t lastDailyDayRewarded{};
    int32_t maxRewardStreak{};
    int32_t lastPushDayOfTheYear{};
    int32_t pushDismissCount{};
    int32_t lastSyncImportantPopupDay{};
    List<int32_t> lastGemRewardArray{};
    int64_t lastPurchaseDateUnix = -1;

    // ---- Lists and player settings ----
    List<std::string> newsMessagesPopupsSeen{std::in_place};
    int32_t gfxQualitySetting = 2;
    bool pushNotifcationsEnabled{};
    bool chestNotifEnabled{};
    bool hopperNotifEnabled{};
    bool bossNotifEnabled{};
    bool abilityNotifEnabled{};
    bool furnaceNotifEnabled{};
    bool vibrate{};
    bool shadowsEnabled{};
    bool batterySaverEnabled{};
    bool audioEnabled{};
    bool vibrateCreepEnabled{};
    bool blockBreakEnabled{};
    bool isPickSwingDisabled{};
    bool audioBlockBreakDisabled{};
    // The full volume a new player hears: a file without the member, or whose value is no
    // number, must not load as silence (and the next save write it).
    float audioVolume = 1.0f;
    List<bool> tutorialsCompleted{};

    // ---- Screens, versions, identity, instants and payloads ----
    List<bool> BlockInvBiomeTabsExpanded{};
    List<bool> BlockFurnaceBiomeTabsExpanded{};
    Text SaveVersion{};
    Text AppVersion{""};
    Text customID{""};
    Text firstLaunch{};
    Text lastSaveTime{};
    Text specialEventList{""};
    Text bossQueueList{""};
    List<std::string> offersPurchased{std::in_place};
    List<std::string> eventPopupsSeen{std::in_place};

    // ---- Missions, teams, chests, artifacts, abilities and records ----
    List<MissionGoalSaveData> missionGoals{std::in_place};
    List<std::string> teamSelectionPopupRunicPromotionClaimed{std::in_place};
    List<AdCostSaveData> adCostItemsWatched{std::in_place};
    TeamSaveData teamSaveData{};
    List<bool> snomonUnlocked{PerMember<SnomonRarities::SnoMonRarity>(false)};
    int32_t snowmonVisitTimer{};
    int32_t eggBundlesPending{};  // festive egg bundles earned and not yet opened, the one on screen among them
    int32_t bossRushTimer{};
    int32_t bossRushLosses{};
    bool pushNotifPermRequested{};
    bool pushTokenRegistered{};
    bool pushIOSDialogPrompted{};
    int32_t chestFcycle{};
    int32_t chestShuffleSeed{};
    int32_t chestDiscoverIndex{};
    int32_t chestDiscoverProgress{};
    List<int32_t> chestPendingOpenQueue{};  // the kinds waiting to open, first first
    List<int32_t> chestPendingPaidPickaxes{};  // the pickaxes the waiting bought pickaxe chests give, first first
    int32_t artifactSlots{};
    List<int32_t> chestMemory{std::in_place};
    List<int32_t> chestTimers{Filled<int32_t>(4, -2)};
    List<int32_t> chestSizes{Filled<int32_t>(4, 0)};
    List<int32_t> freeChestTimers{Filled<int32_t>(1, 0)};
    List<int32_t> artifactSeeds{std::in_place};
    List<int32_t> artifactPower{std::in_place};
    List<int32_t> artifactState{std::in_place};
    List<int32_t> artifactCreateId{std::in_place};
    List<bool> artifactNew{std::in_place};
    List<bool> artifactLocked{std::in_place};
    int32_t discoveryBlockProgress{};
    engine::DateTime discoveryLastProcTime{};
    List<int32_t> AbilityCooldowns{Filled<int32_t>(5, 0)};
    List<AbilitySlotStruct> ArtifactAdditionalSlots{std::in_place};
    List<AbilitySlotStruct> AbilityAdditionalSlots{std::in_place};
    List<AbilityContainerStruct> AbilityContainers{std::in_place};
    List<AbilityType> AbilitiesEquipped{Filled<AbilityType>(5, AbilityType::Drill)};
    AbilityType LastAbilityUsed = AbilityType::Drill;
    int32_t AnvilStackCount{};
    int32_t teleportReturnBiome = -1;  // the biome a teleport under way returns to; -1 none
    BucketStates::BucketState BucketState = BucketStates::BucketState::Empty;
    List<RecordIntData> RecordIntList{std::in_place};
    List<RecordDoubleData> RecordDoubleList{std::in_place};
    List<RecordStringData> RecordStringList{std::in_place};

    // ---- Furnace and pickaxe powers ----
    BlockIndex furnaceBlock = BlockIndex::Dirt;
    bool furnaceWasActive{};
    int32_t furnaceRemainingSecondsOnOp{};
    int32_t furnaceQueueCount{};
    int32_t furnaceQueueTotal{};
    int32_t furnaceBoostTime{};
    int32_t furnaceBoostLevel{};
    List<SonoAudioTrackIds::SonoAudioTracks> SonosTracksListenedTo{std::in_place};
    int32_t RunicBuildUpForPickaxeExplosion{};
    int32_t SolarPickaxeCharges{};
    int32_t LunarPickaxeCharges{};
    bool HasCollectedRunicFromDark{};
    bool HasCollectedEnderFromDark{};
    bool HasEnteredPencilSecretCode{};
    List<std::string> PencilGesturesUnlocked{std::in_place};
    List<std::string> DarkPencilGesturesUnlocked{std::in_place};
    int32_t enderPearlsFromEnderChestPickaxe{};
    int32_t enderChestsFromEnderChestPickaxe{};

    // ---- Subscription, machines, pick sink, bosses and events ----
    engine::DateTime subStartDate{};
    engine::DateTime subEndDate{};
    engine::DateTime subLastDrawDate{};
    List<MythicalStruct> mythicalItems{std::in_place};
    int32_t runicMachineLastDay{};
    int32_t runicMachineWatchCount{};
    double pickSinkBlocksLeft = PickSyncDefaults::kBuiltInBlocksLeft;
    int32_t pickSinkFreeRefills{};
    engine::DateTime pickSinkLastBlockEmpty{};
    bool GOCPending{};
    int32_t bossBlocks{};
    int32_t bossTimerRemaining{};
    int32_t bossSummons{};
    double pickSyncPicks{};
    int64_t lastBossSeasonEndTime = -1;
    int32_t BossSeasonKills{};
    Text lastSeasonalBossName{""};
    bool lastSeasonalBossActive{};
    BlockIndex lastSpookyCandyInChest = BlockIndex::Dirt;
    int32_t pickFeatureHighlightNextPrompt{};
    List<std::string> pickaxeFeaturesPurchased{std::in_place};
    // Not digested: files of every version may lack it.
    List<std::string> iapTransactionsGranted{std::in_place};
    // Not digested: the team event's gifts not yet counted (none in older files).
    TeamContributionSaveData teamContributions{};
    List<std::string> segments{std::in_place};
    List<bool> tempQuestTrackingList{std::vector<bool>{true, true, false}};
    int32_t friendPickaxeInviteProgress{};
    int32_t boostSecondsRemaining{};
    List<StatusEffectData> StatusEffects{std::in_place};
    List<ConditionalCTAData> CTAList{std::in_place};
    List<std::string> BossSecretCodes{std::in_place};
    List<EventBadgeSaveData> eventBadges{std::in_place};
    List<BiomeTimer> biomeTimers{std::in_place};
    int32_t luckyPortalCurrentHealthRemaining{};
    bool isLuckyPortalPending{};

    // ---- Currencies and lifetime totals (renamed elements) ----
    double totalPicks{};  // kept
    double totalBlocks{};
    double currentPicks{};
    double truePicks{};  // kept
    bool offerWallEligible{};
    int32_t totalRunicEarned{};  // kept
    int32_t totalRunicEarnedFromOfferwall{};  // kept
    int32_t iAPsPurchased{};  // kept
    int32_t validIAPsPurchased{};
    bool validatedIAPpurchased{};  // kept
    int32_t runicDust{};
    int32_t enderPearls{};
    int32_t artDust{};
    bool previousSubscriber{};
    bool lastSessionSubscribed{};
    Text user_guid{};
    Text finalHash{};
    bool runicSaleOffered{};  // kept
    bool runicSaleEnabled{};  // kept
    engine::DateTime runicThreshold{};  // kept
    int32_t runicFoundInThreshold{};  // kept
    bool processingPendingIAPS{};  // kept

    // ---- Fields of older versions, then later additions ----
    Text currentSMChestCostText{};  // kept
    List<int32_t> ppsItemLevels{};  // kept
    List<int32_t> ppsUnlocksLevels{};  // kept
    List<bool> upgradeItemsUnlocked{};  // kept
    List<bool> tutorialStates{};  // kept
    double pendingPicks{};  // kept
    double currentSMChestCost{};  // kept
    double critStrikes{};  // kept
    double totalBlocksBroken{};  // kept
    double touchPicks{};  // kept
    double picksPS{};
    bool betaPFSaveBackup{};  // kept
    bool tutorialEnabled{};  // kept
    bool tutorialRunicClaimed{};
    bool chestStoreTutorialDayTaken{};
    bool chestTutorialEnabled{};  // kept
    bool ppsTutorialEnabled{};  // kept
    bool pickaxeStoreTutEnabled{};  // kept
    bool biomeMenuTutEnabled{};  // kept
    bool gamingPlatformLinked{};  // kept
    bool facebookLinked{};  // kept
    bool magicCrumbs{};  // kept
    bool blockDoublerEnabled{};  // kept
    bool IsChestPending{};  // kept
    bool specialOfferClaimed{};  // kept
    int32_t rateDismissCount{};  // kept
    int32_t BlockDoublerLevel{};  // kept
    int32_t HopperLevel{};  // kept
    int32_t randPPSitem{};  // kept
    int32_t randBlockPPSitemIndex{};  // kept
    int32_t randPPSitemCost{};  // kept
    int32_t chestMemPickaxe{};  // kept
    int32_t chestMemPickaxeLg{};  // kept
    int32_t chestMemUpgrade{};  // kept
    int32_t glassPicksBroken{};  // kept
    int32_t brSpecialOfferClaimed{};  // kept
    int32_t mlpSpecialOfferClaimed{};  // kept
    int32_t spookySpecialOfferClaimed{};  // kept
    int32_t harvestOfferSmClaimed{};  // kept
    int32_t harvestOfferLgClaimed{};  // kept
    int32_t winterOfferSmClaimed{};  // kept
    int32_t winterOfferLgClaimed{};  // kept
    int32_t brSpecialOffer2019Claimed{};  // kept
    int32_t potionLevel{};  // kept
    int32_t enchantLevel{};  // kept
    int32_t tntLevel{};  // kept
    int32_t drillLevel{};  // kept
    int32_t potionCoolDown{};  // kept
    int32_t enchantCoolDown{};  // kept
    int32_t tntCoolDown{};  // kept
    int32_t drillCoolDown{};  // kept
    int32_t potionUsageCounter{};  // kept
    int32_t spellUsageCounter{};  // kept
    int32_t tntUsageCounter{};  // kept
    int32_t drillUsageCounter{};  // kept
    int32_t onFireCount{};  // kept
    int32_t enderChestsOpened{};  // kept
    int32_t totalAdViews{};  // kept
    int32_t lastAdDayOfTheYear{};  // kept
    int32_t lastShareDayOfTheYear{};  // kept
    int32_t totalRunicFound{};  // kept
    int32_t bunnyDefeats{};  // kept
    int32_t FestiveEggsOpened{};  // kept
    int32_t GoldFestiveEggsOpened{};  // kept
    int32_t creepersExploded{};  // kept
    int32_t ocelotsPetted{};  // kept
    int32_t tumbleweedKilled{};  // kept
    int32_t starfishKilled{};  // kept
    int32_t guardianKilled{};  // kept
    int32_t asteroidKilled{};  // kept
    int32_t specialOfferNextPrompt{};
    float FuelMultiplier{};  // kept
    float LighterMultiplier{};  // kept
    float critHitPotionCounter{};  // kept
    int32_t eventExpiringModalDayShown{};
    List<Pickaxe> FavoritePickaxes{std::in_place};

private:
    DigestKeys digestKeys_;  // never part of any form
    std::string digestText_;
};
