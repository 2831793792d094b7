// The save record's integrity digest: a fixed digest for a known record, which members each of
// the 44 versions covers, the chain's shape, and the private texts as settings.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/text/Format.h"

#include "abilities/AbilityController.h"
#include "abilities/StatusEffectController.h"
#include "engine/PlayerPrefs.h"
#include "events/SeasonalBadgeController.h"
#include "mining/MythicalBlockController.h"
#include "progression/MissionController.h"
#include "progression/RecordsController.h"
#include "services/UICTAController.h"
#include "save/SaveVersion.h"
#include "save/SecurityController.h"
#include "save/SaveTestRecords.h"

namespace {

using tw::test::FilledRecord;

class EncryptPrefsDigestTest : public tw::test::EngineTest {};

// Members no version's digest covers.
const std::set<std::string> kUndigested = {
    "activeBiome", "ratePopupStatus", "bossPPSItemLevels", "rateDisabled", "achievementAuth", "achievementPopup",
    "CloudPopupReply", "bvxCodesPromptShown", "accountSyncedFB", "subRenewalDismissed", "segmentsChecked",
    "statsPushed", "newsRead", "lastRatePopUpDayOfTheYear", "lastPushDayOfTheYear", "pushDismissCount",
    "lastSyncImportantPopupDay", "gfxQualitySetting", "pushNotifcationsEnabled", "chestNotifEnabled",
    "hopperNotifEnabled", "bossNotifEnabled", "abilityNotifEnabled", "furnaceNotifEnabled", "vibrate",
    "shadowsEnabled", "batterySaverEnabled", "audioEnabled", "vibrateCreepEnabled", "blockBreakEnabled",
    "isPickSwingDisabled", "audioBlockBreakDisabled", "audioVolume", "tutorialsCompleted",
    "BlockInvBiomeTabsExpanded", "BlockFurnaceBiomeTabsExpanded", "bossRushTimer", "bossRushLosses",
    "pushNotifPermRequested", "pushTokenRegistered", "pushIOSDialogPrompted", "artifactNew", "artifactLocked",
    "bossBlocks", "bossTimerRemaining", "bossSummons", "pickFeatureHighlightNextPrompt", "tempQuestTrackingList",
    "BossSecretCodes", "offerWallEligible", "iapTransactionsGranted", "teamContributions", "finalHash", "tutorialStates", "betaPFSaveBackup", "tutorialEnabled",
    "chestTutorialEnabled", "ppsTutorialEnabled", "pickaxeStoreTutEnabled", "biomeMenuTutEnabled",
    "gamingPlatformLinked", "facebookLinked", "rateDismissCount", "enderChestsOpened", "FestiveEggsOpened",
    "GoldFestiveEggsOpened", "specialOfferNextPrompt", "eventExpiringModalDayShown", "FavoritePickaxes",
    "chestPendingOpenQueue", "teleportReturnBiome", "chestStoreTutorialDayTaken", "chestPendingPaidPickaxes",
    "eggBundlesPending"};

// Members of the base text, which versions "3.4" to "3.9" leave out.
const std::set<std::string> kBaseText = {
    "totalPicks", "currentPicks", "truePicks", "activePickaxe", "ppsItemLevels", "firstLaunch", "picksPS",
    "lastSaveTime", "totalBlocks", "lastAdDayOfTheYear", "activeBlockInventory", "achievementsEarned",
    "lastShareDayOfTheYear", "totalBlockInventory", "GachievementsEarned", "biomesUnlocked", "randPPSitem",
    "platformID", "pickAxesUnlocked", "upgradeItemsUnlocked", "ppsUnlocksLevels", "randBlockPPSitemIndex",
    "randPPSitemCost", "totalBlocksBroken", "chestsOpened", "glassPicksBroken", "onFireCount", "creepersExploded",
    "currentSMChestCostText", "currentSMChestCost", "IsChestPending", "blockDoublerEnabled", "FuelMultiplier",
    "LighterMultiplier", "onFireCoolDown"};

// Compares as text, which gives the right order for these versions because the part after the
// point is one digit: "2.19" sorts before "3.4" and "4.0" after "3.9". A version such as "3.10"
// would sort before "3.4".
bool WithoutBaseText(const std::string& v) { return v >= "3.4" && v <= "3.9"; }

TEST_F(EncryptPrefsDigestTest, KnownRecordHasItsFixedDigest) {
    EncryptPrefs r = FilledRecord();
    // Pins the digest across builds. A change to the filled record, to the order of members in the
    // chain or to the way numbers are turned into text gives another value, and records saved
    // earlier would then no longer match.
    EXPECT_EQ(r.finalHash, "947f2a9661a3be065c81a13c96a2a095db9077d1c9b7bd44bb2b2854b4ae378d");
    EXPECT_TRUE(EncryptPrefs::checkHash(r));
    EXPECT_EQ(r.finalHash->size(), 64u);
    // The digest is the hash of DigestText and nothing else, which is why the tests below can
    // study the text to learn what is covered.
    EXPECT_EQ(SecurityController::SHAEncrypt(r.DigestText()), *r.finalHash);
}

// Works by changing one member at a time while the old digest stays in the record. If the version
// covers that member the check must fail, and if not it must still pass.
TEST_F(EncryptPrefsDigestTest, EachVersionCoversExactlyItsMembers) {
    std::map<std::string, int> since;
    {
        EncryptPrefs r;
        // Records for every member the index of the version that brought it in, comparable with
        // the index IndexOf gives.
        VisitMembers(r, [&](const codec::Field& f, auto&) { since[f.name] = f.since; });
    }
    for (std::string_view view : save_version::kAll) {
        const std::string version(view);
        const int index = save_version::IndexOf(view);
        // The record is filled and signed for this version, so its digest comes from that
        // version's own chain.
        const EncryptPrefs base = FilledRecord(version);
        ASSERT_TRUE(base.finalHash.has_value()) << version;
        tw::test::ForEachChangedMember(base, [&](const std::string& name, EncryptPrefs& changed) {
            // The version chooses the chain and the digest is what is compared: both apart.
            if (name == "SaveVersion" || name == "finalHash") return;
            SCOPED_TRACE(version + " " + name);
            // A member counts from the version that introduced it unless it is listed as
            // undigested. One added to the record without joining the digest or that list makes
            // this test fail.
            bool covered = !kUndigested.count(name) && since.at(name) <= index;
            // For base text members this replaces the rule above, so their `since` has no say. A
            // version has the whole base text or, from "3.4" to "3.9", none of it.
            if (kBaseText.count(name)) covered = !WithoutBaseText(version);
            // Tested in both directions: a covered member that slips out of the chain and an
            // uncovered one that slips in are both caught.
            EXPECT_EQ(EncryptPrefs::checkHash(changed), !covered);
        });
    }
}

TEST_F(EncryptPrefsDigestTest, TheChainsShape) {
    const auto keys = EncryptPrefs::DigestKeys::FromSettings();
    // The two private texts stand in the base text in the order first, second, second, first.
    // Finding this run tells whether the base text is present and where it lies.
    const std::string privateRun = keys.firstText + keys.secondText + keys.secondText + keys.firstText;
    struct Case {
        const char* version;
        bool opensWithBaseText;
        bool holdsBaseText;
    };
    // The cases cover the three shapes: the base text at the very start, the base text after other
    // links ("5.4"), and no base text ("3.9" and "3.4").
    const Case cases[] = {{"5.4", false, true}, {"4.0", true, true}, {"3.9", false, false}, {"3.4", false, false},
                          {"3.1", true, true},  {"2.19", true, true}, {"1.06", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EncryptPrefs r = FilledRecord(c.version);
        ASSERT_TRUE(EncryptPrefs::checkHash(r));
        const std::string& text = r.DigestText();
        const size_t at = text.find(privateRun);
        EXPECT_EQ(at != std::string::npos, c.holdsBaseText);
        if (c.holdsBaseText) {
            EXPECT_EQ(text.find(privateRun, at + 1), std::string::npos);  // the run appears once
            // The base text opens with totalPicks plus the first offset.
            const std::string head = engine::text::FormatDouble(r.totalPicks + keys.picksOffset) +
                                     engine::text::FormatDouble(r.currentPicks);
            EXPECT_EQ(text.compare(at - head.size(), head.size(), head) == 0, true);
            EXPECT_EQ(at == head.size(), c.opensWithBaseText);
        }
        // Every chain ends with link 26: the version text and the old purchase count.
        EXPECT_TRUE(text.ends_with(std::string(c.version) + std::to_string(r.iAPsPurchased)));
    }
    // "2.19": the base text, then link 18 (ocelotsPetted) and the rest of the chain.
    EncryptPrefs r = FilledRecord("2.19");
    ASSERT_TRUE(EncryptPrefs::checkHash(r));
    // The two values are joined with nothing between them, so finding the joined text proves that
    // customID follows ocelotsPetted directly.
    const std::string afterBase = std::to_string(r.ocelotsPetted) + r.customID.value();
    EXPECT_NE(r.DigestText().find(afterBase), std::string::npos);
    // Booleans enter as True and False.
    EXPECT_NE(r.DigestText().find(r.IsChestPending ? "True" : "False"), std::string::npos);
}

TEST_F(EncryptPrefsDigestTest, RecordsThatNeverPass) {
    struct Case {
        const char* name;
        void (*edit)(EncryptPrefs&);
    };
    // Each edit is made after the record was signed, and the stored digest stays as it was except
    // in the two cases that edit it.
    const Case cases[] = {
        {"unknown version", [](EncryptPrefs& r) { r.SaveVersion = "6.0"; }},
        {"absent version", [](EncryptPrefs& r) { r.SaveVersion.reset(); }},
        {"a list the version needs is absent", [](EncryptPrefs& r) { r.activeBlockInventory.reset(); }},
        {"missions absent", [](EncryptPrefs& r) { r.missionGoals.reset(); }},
        {"digest in capitals", [](EncryptPrefs& r) {
             // The digest is compared letter for letter, so the same hex digits in capitals do not
             // match. The cast to unsigned char is needed because toupper is undefined for
             // negative values.
             for (char& c : *r.finalHash) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         }},
        {"no digest", [](EncryptPrefs& r) { r.finalHash.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EncryptPrefs r = FilledRecord();
        c.edit(r);
        EXPECT_FALSE(EncryptPrefs::checkHash(r));
    }
    // An unknown version fails even with the digest of the empty text, and its newer members
    // are put back to their defaults.
    EncryptPrefs r = FilledRecord();
    r.SaveVersion = "6.0";
    r.finalHash = SecurityController::SHAEncrypt("");
    EXPECT_FALSE(EncryptPrefs::checkHash(r));
    // checkHash writes to the record it is given, so a caller that needs the values as they were
    // read must keep a copy.
    EXPECT_EQ(r.luckyPortalCurrentHealthRemaining, 0);
    // The three oldest arrays may be absent: they count as empty.
    EncryptPrefs old = FilledRecord("1.10");
    old.ppsItemLevels.reset();
    old.upgradeItemsUnlocked.reset();
    old.ppsUnlocksLevels.reset();
    // Signed again after the resets, because the earlier digest was taken over the filled arrays.
    old.finalHash = old.EncryptSalt();
    EXPECT_TRUE(old.finalHash.has_value());
    EXPECT_TRUE(EncryptPrefs::checkHash(old));
    // An empty record has no version and fails.
    EncryptPrefs empty;
    EXPECT_FALSE(EncryptPrefs::checkHash(empty));
}

TEST_F(EncryptPrefsDigestTest, PrivateTextsAndOffsetsAreSettings) {
    // Signed before any setting is stored, so it is the digest under the built-in texts and
    // offsets.
    const EncryptPrefs builtIn = FilledRecord();
    struct Case {
        const char* name;
        void (*set)();
        bool changesDigest;
    };
    // A first text of five characters, "abc12", is taken and one of six is not. For the second
    // text "qwerty" is taken, while "qwert1" is refused for its digit.
    const Case cases[] = {
        {"first text", [] { engine::PlayerPrefs::SetString(EncryptPrefs::kFirstTextSetting, "abc12"); }, true},
        {"second text", [] { engine::PlayerPrefs::SetString(EncryptPrefs::kSecondTextSetting, "qwerty"); }, true},
        {"picks offset", [] { engine::PlayerPrefs::SetInt(EncryptPrefs::kPicksOffsetSetting, 7); }, true},
        {"picks-per-second offset", [] { engine::PlayerPrefs::SetInt(EncryptPrefs::kPPSOffsetSetting, 7); }, true},
        // A text of the wrong shape is not taken; the built-in one stays in force.
        {"first text too long", [] { engine::PlayerPrefs::SetString(EncryptPrefs::kFirstTextSetting, "abc123"); }, false},
        {"second text with digits", [] { engine::PlayerPrefs::SetString(EncryptPrefs::kSecondTextSetting, "qwert1"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings from the case before would otherwise mix in, and a refused text would seem to
        // change the digest.
        engine::PlayerPrefs::DeleteAll();
        c.set();
        // FilledRecord signs a new record on each call, under the settings in force at that
        // moment.
        EXPECT_EQ(FilledRecord().finalHash != builtIn.finalHash, c.changesDigest);
    }
    engine::PlayerPrefs::DeleteAll();
    // The first digest comes back once the settings are gone, so the texts and offsets are read
    // each time and not kept from an earlier use.
    EXPECT_EQ(FilledRecord().finalHash, builtIn.finalHash);
}

TEST_F(EncryptPrefsDigestTest, TextsTheOtherSubsystemsGive) {
    struct Case {
        const char* name;
        std::string text, expected;
    };
    MissionGoalSaveData mission;
    mission.enumID = "X";
    mission.progress = 3;
    mission.startProgress = 10;
    EventBadgeSaveData badge;
    badge.uniqueId = 7;
    badge.specialEvent = SpecialEvent::Winter;
    badge.level = 2;
    badge.missionsCompleted = 3;
    // Values are joined without separators, so their order is part of the format: team 5 with 42
    // gives "542". The abilities text leaves out the ability's own flag and puts the bucket state
    // last although it is the third argument, and the buffs text puts the source after its two
    // numbers.
    const Case cases[] = {
        {"missions", MissionController::GenerateHashString({mission}), "X310"},
        {"no missions", MissionController::GenerateHashString({}), ""},
        {"badges", SeasonalBadgeController::GenerateHashString({badge}), "7Winter23"},
        {"team", TeamSaveData{5, 42}.Serialize(), "542"},
        {"machines",
         MythicalBlockController::GenerateRealStringFromSerializing(
             {{2, MythicalPPSItemType::MythicalMachineOfFrost}, {0, MythicalPPSItemType::FabledGuantletOfFire}}),
         "2MythicalMachineOfFrost0FabledGuantletOfFire"},
        {"abilities",
         AbilityController::GenerateSerializedString({{3, 12, 40, AbilityType::Drill, true}},
                                                     {{true, AbilityController::OriginSlot::SkillTree}},
                                                     BucketAbility::BucketState::Lava,
                                                     {{false, AbilityController::OriginSlot::EnderShop}}),
         "312Drill40TrueSkillTreeFalseEnderShopLava"},
        {"buffs", StatusEffectController::GetHashString({{StatusSource::SolarPickaxe, 12.5f, 0.1f}}),
         "12.50.1SolarPickaxe"},
        {"prompts", UICTAController::GetHashString({{ConditionalCTA::SocialDiscord, true}}), "SocialDiscordTrue"},
        {"records", RecordsController::GenerateSerializedString({{Record::ChestsOpened, 4}}, {{Record::LifetimePicks, 2.5}},
                                                               {{Record::ChestsOpened, "z"}}),
         "42.5z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
    // This call takes no data. The test pins the length and the alphabet of its result, not the
    // text itself.
    const std::string fixed = MythicalBlockController::GenerateStringFromSerializing();
    EXPECT_EQ(fixed.size(), 120u);
    EXPECT_EQ(fixed.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
}

} // namespace
