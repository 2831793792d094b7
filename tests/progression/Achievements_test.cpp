// Achievements: the checks earn what their thresholds reach, earning reports to the game
// services while signed in, the re-report sends one pending achievement per tick, the views
// and leaderboards wait for a sign-in, and the flags survive the save.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "abilities/SkillController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "items/SeasonalGear.h"
#include "mining/BiomeItem.h"
#include "mining/BlockIndex.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "powers/SonoPickaxeScript.h"
#include "progression/Achievements.h"
#include "progression/BrelvoxDiffusion.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/SavedState.h"
#include "services/Analytics.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "support/FakeGameServices.h"

namespace {

using Id = Achievements::AcIds;
using tw::test::FakeGameServices;

// Runs the achievement checks against fake game services and fake analytics. The fakes record what
// they are sent, while the results on the game's side are read from the static GameData lists.
class AchievementsTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        services = &FakeGameServices::Install();
        analytics = &tw::test::FakeAnalytics::Install();
        Clear();
    }
    // Nothing earned, nothing confirmed, signed out, the prompt never answered.
    static void Clear() {
        // Two lists run in parallel, both indexed by id: achievementsEarned is what the game has
        // granted, GachievementsEarned what the platform has confirmed. Inventories, levels and
        // records are not reset here, so a test that loops over cases must set those itself.
        GameData::achievementsEarned.assign(engine::EnumCount<Id>(), false);
        GameData::GachievementsEarned.assign(engine::EnumCount<Id>(), false);
        GameData::UserAchievementAuth = false;
        GameData::AchievementPopUpReply = false;
    }
    // Collects in enum order, not in the order of earning, so the expected lists have to be
    // written in enum order too.
    static std::vector<Id> Earned() {
        std::vector<Id> ids;
        for (Id id : engine::EnumValues<Id>())
            if (Achievements::AlreadyUnlocked(id)) ids.push_back(id);
        return ids;
    }
    // Writes the total inventory. The book check reads activeBlockInventory instead, which its
    // test fills directly.
    static void Total(BlockIndex b, int32_t n) { GameData::totalBlockInventory[static_cast<size_t>(b)] = n; }
    // Sets both sides: the service's own state and the game's flag, which a real sign-in would set
    // after the service agreed.
    void SignedIn() {
        services->signedIn = true;
        GameData::UserAchievementAuth = true;
    }
    // The fake records platform ids as strings, so expected reports are translated through the
    // same PlatformId the code uses.
    std::vector<std::string> Ids(std::initializer_list<Id> ids) const {
        std::vector<std::string> out;
        for (Id id : ids) out.push_back(Achievements::PlatformId(id));
        return out;
    }

    FakeGameServices* services = nullptr;
    tw::test::FakeAnalytics* analytics = nullptr;
};

TEST_F(AchievementsTest, TheTimerChecksEarnTheTiersTheyReach) {
    struct Case {
        const char* name;
        double picks, swings, blocks;
        int32_t endstone, lapis;
        std::vector<Id> earned;
    };
    // The checks climb differently. Picks earn every tier up to the value, so 5000 gives the
    // hundred and the thousand. Swings earn the highest tier alone, so 1200 gives only
    // TruePicks1000. Blocks earn every tier too, up to a million, and 12345678 adds nothing beyond
    // 1234567. The bounds differ as well: 100 lapis is enough, but endstone needs 101.
    const Case cases[] = {
        {"picks: every tier reached", 5000, 0, 0, 0, 0, {Id::HundredPicks, Id::OneThousandPicks}},
        {"picks: the top tier", 1e11, 0, 0, 0, 0,
         {Id::HundredPicks, Id::OneThousandPicks, Id::TenThousandPicks, Id::HundredThousandPicks, Id::OneMillionPicks,
          Id::TenMillionPicks, Id::HundredMillionPicks, Id::OneBillionPicks, Id::TenBillionPicks, Id::Picks100Billion}},
        {"swings: the highest tier alone", 0, 1200, 0, 0, 0, {Id::TruePicks1000}},
        {"99 blocks", 0, 0, 99, 0, 0, {Id::TwentyFiveBlocks}},
        {"100 blocks", 0, 0, 100, 0, 0, {Id::TwentyFiveBlocks, Id::OneHundredBlocks}},
        {"seven digits of blocks", 0, 0, 1234567, 0, 0,
         {Id::TwentyFiveBlocks, Id::OneHundredBlocks, Id::OneThousandBlocks, Id::TenThousandBlocks,
          Id::HundredThousandBlocks, Id::OneMillionBlocks}},
        {"eight digits earn the whole ladder", 0, 0, 12345678, 0, 0,
         {Id::TwentyFiveBlocks, Id::OneHundredBlocks, Id::OneThousandBlocks, Id::TenThousandBlocks,
          Id::HundredThousandBlocks, Id::OneMillionBlocks}},
        {"exactly 100 endstone and lapis", 0, 0, 0, 100, 100, {Id::OneHundredLapis}},
        {"101 endstone", 0, 0, 0, 101, 0, {Id::OneHundredEndStone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // Both totals are written in every case, zeros included, because Clear leaves the counts
        // of the case before in place.
        Total(BlockIndex::Endstone, c.endstone);
        Total(BlockIndex::Lapis, c.lapis);
        // All four checks run in each case, so a zero input that earned something by mistake would
        // show up in the list.
        Achievements::EventTotalPick(c.picks);
        Achievements::EventTruePick(c.swings);
        Achievements::AchievementEventBlock(c.blocks);
        Achievements::BookItemsCheck();
        EXPECT_EQ(Earned(), c.earned);
    }

    // All four books must be held at once.
    Clear();
    // Three of the four books are held at first, which must earn nothing; the fourth is added
    // below and completes the set.
    for (BlockIndex book : {BlockIndex::Book, BlockIndex::CursedBook, BlockIndex::MagicalBook})
        GameData::activeBlockInventory[static_cast<size_t>(book)] = 1;
    Achievements::BookItemsCheck();
    EXPECT_TRUE(Earned().empty());
    GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::EnchantedBook)] = 1;
    Achievements::BookItemsCheck();
    EXPECT_EQ(Earned(), std::vector<Id>{Id::HaveAllTheBooks});
}

TEST_F(AchievementsTest, ThePicksPerSecondCheckLooksAtTheHighestTierAndTheGearItHolds) {
    // 50 earns nothing, and 600 earns PPS500 without the PPS100 below it. 900 then adds nothing,
    // as PPS500 is still the highest tier reached.
    Achievements::PPSUnlock(50);
    Achievements::PPSUnlock(600);
    EXPECT_EQ(Earned(), std::vector<Id>{Id::PPS500}) << "PPS100 is passed over";
    Achievements::PPSUnlock(900);
    EXPECT_EQ(Earned(), std::vector<Id>{Id::PPS500});

    // The lowest of the first four pieces decides; the fifth plays no part.
    GameData::ppsEquipmentLevels = {3, 4, 3, 9, 0, 0, 0, 0};
    // The lowest of the four levels 3, 4, 3 and 9 is 3, which earns the cloth and leather sets.
    // The zero in fifth place would bring that down to 0 if it counted.
    GameData::biomeItems[static_cast<size_t>(BiomeItem::PowerCell)] = 1;
    Total(BlockIndex::Sponge, 1);
    // A rate of 0 reaches no tier, yet the call still looks at gear and items, so this step shows
    // those checks alone. PPS500 in the list is left from the calls above.
    Achievements::PPSUnlock(0);
    EXPECT_EQ(Earned(), (std::vector<Id>{Id::AllClothArmor, Id::AllLeatherArmor, Id::PPS500, Id::CraftAsteroidKey}))
        << "the starfish is still missing";
    Total(BlockIndex::Starfishshard, 1);
    // With all four pieces at 12 the lowest is 12, which earns the ruby set.
    GameData::ppsEquipmentLevels = {12, 12, 12, 12, 0, 0, 0, 0};
    Achievements::PPSUnlock(20000);
    for (Id id : {Id::AllRubyArmor, Id::PPS20000, Id::CollectBothSpongeAndStarfish}) {
        SCOPED_TRACE(engine::EnumName(id));
        EXPECT_TRUE(Achievements::AlreadyUnlocked(id));
    }
    // 20000 earns PPS20000 and passes over PPS2500, as 600 did with PPS100.
    EXPECT_FALSE(Achievements::AlreadyUnlocked(Id::PPS2500));
}

TEST_F(AchievementsTest, EventsEarnTheAchievementTheyStandFor) {
    struct Case {
        const char* name;
        std::function<void()> event;
        std::vector<Id> earned;
    };
    // The chest check is strict: a count of 100 still earns FirstChest, and HundredChest comes
    // with 101. Plain, Wood and the number 97 stand for inputs without an achievement, which must
    // earn nothing and not fail.
    const Case cases[] = {
        {"the 100th chest", [] { Achievements::EventChest(100); }, {Id::FirstChest}},
        {"the 101st chest", [] { Achievements::EventChest(101); }, {Id::HundredChest}},
        {"the desert", [] { Achievements::EventBiomeUnlock(Biomes::Desert); }, {Id::BiomeUnlockDesert}},
        {"the end", [] { Achievements::EventBiomeUnlock(Biomes::TheEnd); }, {Id::TheEndUnlock}},
        {"the plain", [] { Achievements::EventBiomeUnlock(Biomes::Plain); }, {}},
        {"the first prestige",
         [] {
             PrestigeController::Level = 1;
             Achievements::EventPrestigeCheck();
         },
         {Id::PrestigeFirstTime}},
        {"the eighth prestige",
         [] {
             // The check reads the level as it stands, so reaching 8 earns the first prestige
             // along with the eighth, even though the flags were cleared in between.
             PrestigeController::Level = 8;
             Achievements::EventPrestigeCheck();
         },
         {Id::PrestigeFirstTime, Id::PrestigeEighthTime}},
        {"a pickaxe of the list", [] { Achievements::PickaxeUnlock(Pickaxe::Stone); }, {Id::StonePickaxe}},
        {"a pickaxe off the list", [] { Achievements::PickaxeUnlock(Pickaxe::Wood); }, {}},
        {"the power with fireworks",
         [] {
             // The pickaxe in hand is set before the power events go out, since LaunchFireworks
             // depends on it.
             PickaxeController::ActivePickaxe = Pickaxe::Firework;
             Achievements::InitPlatform();  // the first call subscribes the power check
             PickaxePowerController::PickaxePowerEvent.Invoke(PickaxePowerController::PowerState::LevelTwo);
             PickaxePowerController::PickaxePowerEvent.Invoke(PickaxePowerController::PowerState::Active);
         },
         {Id::OnFireFirstTime, Id::LaunchFireworks}},
        {"three songs heard, one twice",
         [] {
             using T = SonoPickaxeScript::SonoAudioTracks;
             // Repeats do not count: the final list has four entries but three different tracks,
             // and it is the three that earn the achievement.
             PickaxeController::SonosTracksHeard = {T::SoundtrackOne, T::SoundtrackTwo, T::SoundtrackOne};
             Achievements::SonoMusicCheck();
             PickaxeController::SonosTracksHeard.push_back(T::SoundtrackThree);
             Achievements::SonoMusicCheck();
         },
         {Id::ListenToSonosMusic}},
        {"the trophies", [] { Achievements::UnlockSpecial(Achievements::SpecialAchievementEvent::TrophyCount, 0); },
         {Id::TrophyHunter}},
        {"a re-report of a number that names none", [] { Achievements::CompletePendingAC(97); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the flags are cleared. The prestige level, the active pickaxe and the songs heard
        // carry over, so a new case has to set whatever its event reads.
        Clear();
        c.event();
        EXPECT_EQ(Earned(), c.earned);
    }

    // The thirteen core pickaxes, Wood to Ruby, earn the set once the last one comes.
    Clear();
    // Stops just below Ruby, so twelve of the thirteen have a level. The loop relies on the core
    // pickaxes being numbered from 0 up to Ruby without a gap.
    for (int32_t p = 0; p < static_cast<int32_t>(Pickaxe::Ruby); ++p) GameData::pickaxeLevels[static_cast<size_t>(p)] = 1;
    // Unlocking one of the set also runs the check for the whole set, which fails here on Ruby
    // alone.
    Achievements::PickaxeUnlock(Pickaxe::Emerald);
    EXPECT_FALSE(Achievements::AlreadyUnlocked(Id::AllCorePickaxes));
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Ruby)] = 1;
    // The level has to be raised before this call, because the set check reads the stored levels
    // and not the pickaxe passed in.
    Achievements::PickaxeUnlock(Pickaxe::Ruby);
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Id::AllCorePickaxes));
}

TEST_F(AchievementsTest, ASeasonalSetNeedsItsItemsItsTreasuresAndItsPickaxe) {
    // Halloween is given its treasures and nothing else, and that is enough for it. The harvest
    // gets treasures and items but no pickaxe.
    for (SeasonalTreasure t : SeasonalGear::SeasonHalloween_Treasures) GameData::seasonalTreasures[static_cast<size_t>(t)] = true;
    for (SeasonalTreasure t : SeasonalGear::SeasonHarvest_Treasures) GameData::seasonalTreasures[static_cast<size_t>(t)] = true;
    for (SeasonalItem i : SeasonalGear::SeasonHarvest_Items) GameData::seasonalItemLevels[static_cast<size_t>(i)] = 1;
    Achievements::EventSeason();
    EXPECT_EQ(Earned(), std::vector<Id>{Id::HalloweenEvent}) << "the harvest still lacks its pickaxe";
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Pumpkin)] = 1;
    // No second EventSeason call is made: unlocking the pickaxe earns PumpkinPickaxe and checks
    // the seasonal set again by itself.
    Achievements::PickaxeUnlock(Pickaxe::Pumpkin);
    EXPECT_EQ(Earned(), (std::vector<Id>{Id::PumpkinPickaxe, Id::HarvestEvent, Id::HalloweenEvent}));
}

TEST_F(AchievementsTest, EarningWhileSignedInReportsOnceAndTheConfirmationEndsTheReReports) {
    SignedIn();
    Achievements::GetAchievement(Id::FirstChest, false);
    // An achievement that is already earned sends nothing more, neither to the service nor to
    // analytics.
    Achievements::GetAchievement(Id::FirstChest, false);
    EXPECT_EQ(services->reported, Ids({Id::FirstChest}));
    EXPECT_TRUE(GameData::GachievementsEarned[static_cast<size_t>(Id::FirstChest)]);
    ASSERT_EQ(analytics->Count(AnalyticsEvent::AchievementUnlocked), 1);
    // The parameter is a variant, and std::get throws if the event carried the id as anything but
    // a string.
    EXPECT_EQ(std::get<std::string>(analytics->events.back().parameters.at("achievement_id")), "FirstChest");
    // This call does not look at the confirmed flag. Picking an unconfirmed achievement is up to
    // the caller, as the tick in the next test does.
    Achievements::CompletePendingAC(static_cast<int32_t>(Id::FirstChest));  // asked again, reported again
    EXPECT_EQ(services->reported.size(), 2u);
}

TEST_F(AchievementsTest, AchievementsEarnedOfflineAreReReportedOnePerTickLowestFirst) {
    // Earned in the reverse of enum order, so the reports below show that the id decides who goes
    // first and not the time of earning.
    Achievements::GetAchievement(Id::HundredChest, false);
    Achievements::GetAchievement(Id::FirstChest, false);
    EXPECT_TRUE(services->reported.empty()) << "signed out: earned here only";

    // The player signs in; the platform refuses the lowest at first, and the other waits.
    services->reportsSucceed = false;
    SignedIn();
    // The return leaves the lambda after the first match, so a tick sends at most one report. When
    // no achievement is pending it sends none.
    auto tick = [] {
        // What the 60 s timer runs: the first earned achievement the platform has not confirmed.
        for (Id id : engine::EnumValues<Id>()) {
            const auto i = static_cast<size_t>(id);
            if (GameData::achievementsEarned[i] && !GameData::GachievementsEarned[i])
                return Achievements::CompletePendingAC(static_cast<int32_t>(i));
        }
    };
    // Both reports are refused, so FirstChest stays the first pending entry and is sent twice
    // while HundredChest waits.
    tick();
    tick();
    EXPECT_EQ(services->reported, Ids({Id::FirstChest, Id::FirstChest}));
    // Of these three ticks the first confirms FirstChest, the second confirms HundredChest, and
    // the third finds nothing left. With the two refused reports that makes four in all.
    services->reportsSucceed = true;
    tick();
    tick();
    tick();
    EXPECT_EQ(services->reported, Ids({Id::FirstChest, Id::FirstChest, Id::FirstChest, Id::HundredChest}));
    EXPECT_EQ(GameData::GachievementsEarned, GameData::achievementsEarned);
}

TEST_F(AchievementsTest, AFailedSignInOpensNoViewAndKeepsTheButtonsAskUntilOneSucceeds) {
    services->signInSucceeds = false;
    // The flag marks that a button asked for the view. View opens nothing without it and clears it
    // once the view opens.
    Achievements::ViewCallFromGUI = true;
    // View tries to sign in before it opens anything. When that fails the flag stays set, so the
    // same request can go through later without a new press.
    Achievements::View(Achievements::WorkerTask::ViewAchievements, std::nullopt);
    EXPECT_EQ(services->achievementViews, 0);
    EXPECT_TRUE(Achievements::ViewCallFromGUI);
    EXPECT_FALSE(GameData::UserAchievementAuth);

    services->signInSucceeds = true;
    // The flag was not set again: the request left from the failed attempt is what opens the view,
    // and the sign-in is stored in UserAchievementAuth on the way.
    Achievements::View(Achievements::WorkerTask::ViewAchievements, std::nullopt);
    EXPECT_EQ(services->achievementViews, 1);
    EXPECT_FALSE(Achievements::ViewCallFromGUI);
    EXPECT_TRUE(GameData::UserAchievementAuth);
    EXPECT_EQ(analytics->Count(AnalyticsEvent::AchievementUIOpen), 1);
    // Without the button's flag nothing opens.
    Achievements::View(Achievements::WorkerTask::ViewAchievements, std::nullopt);
    EXPECT_EQ(services->achievementViews, 1);
}

TEST_F(AchievementsTest, TheLeaderboardsViewSubmitsTheScoresFirst) {
    struct Case {
        const char* name;
        double picks;
        double pps;
        int32_t prestige;
        std::vector<std::pair<std::string, int64_t>> scores;
    };
    // Fractions are cut off, not rounded: 2.5e9 picks become 2 on the billions board, 12.9 per
    // second becomes 12, and 999999999.9 stays on the plain board as 999999999. From a billion on,
    // the billions board takes the place of the plain one. A prestige of 0 is not submitted, while
    // a rate of 0 is.
    const Case cases[] = {
        {"billions", 2.5e9, 12.9, 0, {{Achievements::leaderboardPicksBillions, 2}, {Achievements::leaderboardPPS, 12}}},
        {"just below a billion", 999999999.9, 0, 3,
         {{Achievements::leaderboardPicks, 999999999}, {Achievements::leaderboardPPS, 0}, {Achievements::leaderboardPrestige, 3}}},
    };
    // Travels with each score as its metadata, which is checked after the loop.
    GameData::playfabID = "PLAYER-7";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake collects scores across calls, so the list is emptied to compare one case at a
        // time, order included.
        services->scores.clear();
        RecordsController::SetRecord(Record::LifetimePicks, c.picks);
        GameData::rawPPS = c.pps;
        PrestigeController::Level = c.prestige;
        // Has to be set for each case, because the view opened in the case before cleared it.
        Achievements::ViewCallFromGUI = true;
        Achievements::View(Achievements::WorkerTask::ViewLeaderboards, std::nullopt);
        EXPECT_EQ(services->scores, c.scores);
    }
    EXPECT_EQ(services->leaderboardViews, 2);
    EXPECT_EQ(services->scoreMetadata.back(), "PLAYER-7");
    EXPECT_EQ(analytics->Count(AnalyticsEvent::LeaderboardUIOpen), 2);

    // Signed out, nothing is submitted.
    services->scores.clear();
    // Only the game's own flag is cleared; the fake service is not signed out. The flag alone must
    // hold the scores back.
    GameData::UserAchievementAuth = false;
    Achievements::submitLeaderboards();
    EXPECT_TRUE(services->scores.empty());
}

// Overrides just the opening of the view, so signing in still works as in the fake and the failure
// comes at the last step.
class ThrowingGameServices : public FakeGameServices {
public:
    void ShowAchievementsUI() override { throw std::runtime_error("view gone"); }
};

// The services' views list what was earned by name: every achievement and leaderboard is given
// a text of its own, never its id or a term.
TEST_F(AchievementsTest, TheServicesViewsAreGivenANameForEveryId) {
    Achievements::InitPlatform();
    // The four extra names are the leaderboards: picks, billions of picks, picks per second and
    // prestige. The names are keyed by id, so two achievements sharing an id would also make this
    // count too small.
    EXPECT_EQ(services->names.size(), engine::EnumCount<Id>() + 4);
    for (const auto& [id, name] : services->names) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(name.empty());
        // Catches a missing translation, where the lookup term would be shown in place of the
        // text.
        EXPECT_EQ(name.find('/'), std::string::npos) << name << " is a term, not a text";
        EXPECT_EQ(name.find("tw."), std::string::npos);
    }
    EXPECT_EQ(services->names.at(Achievements::PlatformId(Id::HundredPicks)), "Hundred Picks");
    EXPECT_EQ(services->names.at(Achievements::leaderboardPPS), "Picks per Second");
}

TEST_F(AchievementsTest, TheIdTableAndAFailingServiceAreReportedNotFatal) {
    int32_t found = 0;
    EXPECT_TRUE(Achievements::AcIDforAchievementString(Achievements::PlatformId(Id::SonoOneShot), found));
    EXPECT_EQ(found, static_cast<int32_t>(Id::SonoOneShot));
    // The empty string, the bare prefix and the name without its prefix must all miss, so only the
    // full id matches.
    for (const char* unknown : {"", "tw.achievement.", "SonoOneShot"}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(Achievements::AcIDforAchievementString(unknown, found));
        // found still held the id from the successful lookup, so this shows that a miss overwrites
        // it and leaves no stale id behind.
        EXPECT_EQ(found, -1);
    }

    // A view that keeps throwing is logged and tried once more, never in a loop.
    auto& throwing = platform::Service<platform::GameServices>::Install(std::make_unique<ThrowingGameServices>());
    // From here on the test works with throwing, as the fake from SetUp is no longer the installed
    // service.
    throwing.signedIn = true;
    Achievements::ViewCallFromGUI = true;
    Achievements::View(Achievements::WorkerTask::ViewAchievements, std::nullopt);
    // The first attempt throws and is logged. The second finds ViewCallFromGUI already cleared and
    // does not open the view, so one error is counted and not two.
    EXPECT_EQ(analytics->Count(AnalyticsEvent::Error), 1) << "the retry finds the button's flag cleared";
    EXPECT_EQ(std::get<std::string>(analytics->events.back().parameters.at("error")), "view gone");
}

TEST_F(AchievementsTest, AConfirmationFromThePlatformLayerMarksOnlyAKnownIdReportedAsDone) {
    const std::string id = Achievements::PlatformId(Id::TNT);
    struct Case {
        std::string message;
        bool confirmed;
    };
    // A message is an id, a comma and 1 for done. These cover a report marked 0, a missing result,
    // an unknown id and an empty id. The valid one must stay last, because the flags are not
    // cleared between cases and it would stay confirmed.
    const Case cases[] = {
        {id + ",0", false}, {id, false}, {"tw.achievement.Nothing,1", false}, {",1", false}, {id + ",1", true},
    };
    engine::GameObject* host = engine::GameObject::Create(BrelvoxDiffusion::kObjectName);
    auto* receiver = host->AddComponent<BrelvoxDiffusion>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        receiver->OnAchievementReportComplete(c.message);
        EXPECT_EQ(GameData::GachievementsEarned[static_cast<size_t>(Id::TNT)], c.confirmed);
    }
    // Five messages give one event, so the four rejected ones leave no trace in analytics either.
    ASSERT_EQ(analytics->Count(AnalyticsEvent::AchievementUnlocked), 1);
    EXPECT_EQ(std::get<std::string>(analytics->events.back().parameters.at("content")), "42");
    // The answer for a score is accepted but sends no event, so the total stays at one.
    receiver->OnScoreReportComplete(Achievements::leaderboardPPS + ",1");
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(AchievementsTest, TheFlagsComeBackFromTheSaveAndAMissingListLosesNothingElse) {
    GameData::achievementsEarned[static_cast<size_t>(Id::TNT)] = true;
    GameData::GachievementsEarned[static_cast<size_t>(Id::TNT)] = true;
    // Earned but not confirmed, so the two lists differ, and a restore that mixed them up would be
    // noticed.
    GameData::achievementsEarned[static_cast<size_t>(Id::SonoOneShot)] = true;
    GameData::UserAchievementAuth = true;
    GameData::AchievementPopUpReply = true;
    EncryptPrefs record;
    SavedState::Capture(record);
    // The record goes through its XML text and back, so the test covers the written form and not
    // just the copy in memory.
    const auto xml = record.ToXml();
    ASSERT_TRUE(xml);

    // Wipes the live flags first; without this the checks below would pass even if the restore did
    // nothing.
    Clear();
    auto loaded = EncryptPrefs::FromXml(*xml);
    ASSERT_TRUE(loaded);
    SavedState::RestoreState(*loaded);
    EXPECT_EQ(Earned(), (std::vector<Id>{Id::TNT, Id::SonoOneShot}));
    EXPECT_TRUE(GameData::GachievementsEarned[static_cast<size_t>(Id::TNT)]);
    EXPECT_FALSE(GameData::GachievementsEarned[static_cast<size_t>(Id::SonoOneShot)]);
    EXPECT_TRUE(GameData::UserAchievementAuth);
    EXPECT_TRUE(GameData::AchievementPopUpReply);

    // A record without the earned list: nothing earned, every flag the right length, the rest
    // as saved.
    Clear();
    // Makes the list absent, which is different from a list that is present with nothing earned.
    loaded->achievementsEarned.reset();
    SavedState::RestoreState(*loaded);
    EXPECT_TRUE(Earned().empty());
    // Other code indexes this list by id without checking its length, as the tick above does, so a
    // restore without saved data must still leave one entry for each id.
    EXPECT_EQ(GameData::achievementsEarned.size(), engine::EnumCount<Id>());
    EXPECT_TRUE(GameData::GachievementsEarned[static_cast<size_t>(Id::TNT)]);
    EXPECT_TRUE(GameData::AchievementPopUpReply);
}

} // namespace
