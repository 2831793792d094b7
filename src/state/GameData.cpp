#include "state/GameData.h"


#include "abilities/SkillTree.h"
#include "abilities/SkillType.h"
#include "engine/Enum.h"
#include "engine/Random.h"
#include "items/RareKey.h"
#include "mining/BiomeItem.h"
#include "progression/AchievementIds.h"
#include "tutorials/TutorialType.h"

namespace {

template <engine::NamedEnum E>
GameData::IntArray Ints() {
    return GameData::IntArray(engine::EnumCount<E>(), 0);
}

template <engine::NamedEnum E>
GameData::BoolArray Bools() {
    return GameData::BoolArray(engine::EnumCount<E>(), false);
}

template <engine::NamedEnum E>
size_t At(E value) {
    return static_cast<size_t>(engine::EnumToInt(value));
}

// A new random GUID in its 32-digit form: lower-case hex, no hyphens or braces.
std::string NewGuidDigits() { return engine::Random::NewGuid(false); }

} // namespace

namespace GameData {
// The start-up values of every field, for the first read and the tests' reset.
void ApplyStartupValues();
}  // namespace GameData

// The player state is in its start-up state before anything reads it. The fields are inline
// variables defined by the headers above, so they are constructed before this runs.
struct GameDataStartup {
    GameDataStartup() { GameData::ApplyStartupValues(); }
};
namespace {
const GameDataStartup kStartup;
} // namespace

// ---- Start-up and blank state ----

void GameData::ApplyStartupValues() {
    // Fields the start-up steps leave alone hold the zero value of their type. They are set here
    // too, so that a reset for a test starts from exactly the same state as a fresh process.
    rawPPS = 0.0;
    picksPS = 0.0;
    _activePickaxe = Pickaxe::Wood;
    _fromBiome = Biomes::Plain;
    GearStoreItemList.clear();
    snowmonVisitTimer = 0;
    bossRushTimer = 0;
    bossRushLosses = 0;
    CurrentLuckyPortalHealthRemain = 0;
    eventBadges.clear();
    lastSpookyCandyInChest = static_cast<BlockIndex>(0);
    pickaxeFeaturePayload.clear();
    tutorialRunicClaimed = false;
    bvxCodesPromptShown = false;
    subRenewalDismissed = false;
    vibrateEnabled = false;
    vibrateCreepEnabled = false;
    shadowsEnabled = false;
    batterySaverEnabled = false;
    isBlockBreakDisabled = false;
    isPickSwingDisabled = false;
    pushNotifcationsEnabled = false;
    chestNotifEnabled = false;
    hopperNotifEnabled = false;
    bossNotifEnabled = false;
    abilityNotifEnabled = false;
    furnaceNotifEnabled = false;
    pushNotifPermRequested = false;
    pushIOSDialogPrompted = false;
    pushTokenRegistered = false;
    playfabID.clear();
    updateRequired = false;
    isLoading = false;
    loadSucceeded = false;
    loadExceptionOccured = false;
    _lastSaveTimeFromSave.clear();
    _furnaceBoostTime = 0;
    _furnaceBoostLevel = 0;
    _isRecoverySave = false;
    _lastSaveTimeSpent = false;
    // A player who never touched the volume slider hears the game at full volume (a zero default
    // would mute every new player).
    audioVolume = 1.0f;

    // 1.
    BONE_CHANCE_WOLFPPS = 0.005;
    BASE_BONE_CHANCE_WOLFPPS = 0.005;
    SNOWFLAKE_CHANCE_SNOWFLAKEPPS = 0.005;
    BASE_SNOWFLAKE_CHANCE_SNOWFLAKEPPS = 0.005;
    CurrentGravity = GRAVITY_CONSTANT;
    CurrentBiomeGravity = GRAVITY_CONSTANT;
    CurrentPickaxeGravity = GRAVITY_CONSTANT;
    _userID.clear();
    UserAchievementAuth = true;
    // 2.
    boostSecondsRemaining = 0;
    runicMachineWatchCount = 0;
    runicMachineLastDay = 0;
    eggBundlesPending = 0;
    AbilityPotionCritHitCounter = 0.0f;
    lastPurchaseDateUnix = -1;
    touchLimitStopwatch.Reset();
    touchLimitStopwatch.Start();
    // 3.
    rateDisabled = false;
    AchievementPopUpReply = false;
    CloudPopupReply = false;
    ratePopUpDayOfYear = 0;
    NewsMessagesPopupsSeen = {};
    eventPopupsSeen = {};
    offersPurchased = {};
    pickaxeFeaturesPurchased = {};
    iapTransactionsGranted = {};
    specialOfferNextPrompt = 6;
    pickFeatureHighlightNextPrompt = 8;
    // 4.
    lastPushDayOfTheYear = 0;
    pushDismissCount = 0;
    daysRewardedStreak = 0;
    lastDailyDayRewarded = 0;
    maxRewardStreak = 0;
    lastGemRewardArray = IntArray(3, 0);
    eventExpiringModalDayShown = -1;
    lastBossSeasonEndTime = -1;
    BossSeasonKills = 0;
    lastSeasonalBossName.clear();
    lastSeasonalBossActive = false;
    // 5.
    tempQuestTrackingList = {true, true, false};
    friendPickaxeInviteProgress = 0;
    lastSyncImportantPopupDay = 0;
    FreeChestRunicCycleIndex = 0;
    CustomID.clear();
    accountSyncedFB = false;
    // 6.
    chestPendingOpenQueue = {};
    snowmonBlockList = {};
    BossSecretCodes = {};
    teamSelectionPopupRunicPromotionClaimed = {};
    adCostsSaveData = {};
    StoragePath.clear();
    IsLuckyPortalPending = false;
    // 7. (Seeding the engine's shared random generator with the milliseconds of now belongs here
    // once the engine has one.)
    // 8.
    currentPicks = 0.0;
    picksPStext = "0 pps";
    // 9.
    furnaceUnlocked = false;
    critUnlocked = false;
    hopperUnlocked = true;
    skillPointsPending = 0;
    skillPointsEarned = 0;
    // 10.
    SetGameDataToBlank();
    // 11.
    UserAchievementAuth = true;
    firstLaunchDate = engine::Clock::UtcNow();
    lastSaveTime = engine::Clock::UtcNow();
    segmentsChecked = engine::DateTime();
    statsPushed = engine::DateTime();
    // 12.
    RateStatus = Struts::RatePopUp::NotNow;
    bossQueueList.clear();
    specialEventPayload.clear();
    audioEnabled = true;
    audioBlockBreakDisabled = false;
    gfxQualitySetting = 2;
}

void GameData::SetGameDataToBlank() {
    // Every array is replaced, never cleared in place: a holder of the old array keeps its counts.
    activeBlockInventory = Ints<BlockIndex>();
    biomesUnlocked = Bools<Biomes>();

    pickaxeLevels = Ints<Pickaxe>();
    pickaxeLevels[At(Pickaxe::Wood)] = 1;
    pickaxesUnlocked = Bools<Pickaxe>();
    pickaxesUnlocked[At(Pickaxe::Wood)] = true;

    ppsEquipmentLevels = Ints<PPSEquipment>();
    ppsCompanionLevels = Ints<Struts::PPSCompanion>();
    seasonalItemLevels = Ints<SeasonalItem>();
    chestTreasures = Bools<Struts::ChestTreasure>();
    bossItemLevels = Ints<Struts::BossPPSItem>();
    seasonalTreasures = Bools<SeasonalTreasure>();
    biomeItems = Ints<BiomeItem>();
    rareKeyLevels = Bools<RareKey>();
    skillLevels = Ints<SkillType>();
    skillTreePrestigeLevels = Ints<SkillTree>();

    legacyRelicLevels = IntArray(4, 0);
    lastGemRewardArray = IntArray(3, 0);
    lastBossSeasonEndTime = -1;
    lastSeasonalBossName.clear();
    BossSeasonKills = 0;
    snowmonVisitTimer = 0;
    eggBundlesPending = 0;

    totalBlockInventory = Ints<BlockIndex>();
    totalBlocksBroken = Ints<BlockIndex>();
    biomesTimeUnlocked = Ints<Biomes>();
    chestsOpened = Ints<ChestSize>();
    eventChestsOpened = Ints<SpecialEvent>();

    achievementsEarned = Bools<AchievementIds::AcIds>();
    GachievementsEarned = Bools<AchievementIds::AcIds>();
    tutorialsCompleted = Bools<TutorialType>();
    easterUIEggsCollected = Bools<Struts::EasterEggUILocations>();

    tutorialRunicClaimed = false;
    specialOfferNextPrompt = 6;
    offersPurchased = {};
    eventPopupsSeen = {};
    audioVolume = 1.0f;

    biomesUnlocked[At(Biomes::Plain)] = true;
}

void GameData::ResetForTests() {
    ApplyStartupValues();
    TouchPickEvent.Clear();
    SwingPickEvent.Clear();
    PPSChangeEvent.Clear();
    BlockAddedEvent.Clear();
    OnBlockSpentEvent.Clear();
    OnTimerEvent.Clear();
    OnPickaxeUpgradeEvent.Clear();
    GravityChanged.Clear();
    QualityChange.Clear();
    SettingTapEvent.Clear();
}

// ---- Identity ----

const std::string& GameData::userID() {
    if (_userID.empty() && loadSucceeded) _userID = NewGuidDigits();
    return _userID;
}

void GameData::setUserID(std::string value) { _userID = std::move(value); }
