// Boss trophies: the level a trophy's wins reach, the shipped trophy data, the trophy win modal's
// time line (silhouette, the win counted at 1 s, the pulse, the bar, the reveal, gone at 7 s), the
// trophy achievements, and that a win is counted exactly once however the modal ends.
#include <gtest/gtest.h>

#include "bosses/BossData.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Localization.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "progression/TrophyController.h"
#include "progression/UITrophyWinModal.h"
#include "state/GameDataAccounts.h"
#include "ui/ScreenFixture.h"
#include "ui/widgets/UIBarFill.h"

namespace {

using Id = Achievements::AcIds;

// The levels sit at 1, 5 and 10 wins. The fractions, sprites and texts expected in the tests that
// use this trophy follow from these three numbers, so changing one of them means reworking the
// expected values too.
TrophyData Cup(TrophyType type, Record record) {
    return TrophyData{type, record,
                      {{1, "TROPHY/LEVEL_BRONZE", "Sprites/Trophies/Bronze"},
                       {5, "TROPHY/LEVEL_SILVER", "Sprites/Trophies/Silver"},
                       {10, "TROPHY/LEVEL_GOLD", "Sprites/Trophies/Gold"}}};
}

// With hasTrophy false the boss keeps its trophy type and record, so a test can tell that the flag
// alone decides whether a modal opens.
BossData Boss(TrophyType trophy, Record record, bool hasTrophy = true) {
    BossData b;
    b.HasTrophy = hasTrophy;
    b.Trophy = trophy;
    b.BossRecord = record;
    return b;
}

class TrophyWinModalTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UITrophyWinModal::RegisterTemplate();
        // Assigning replaces an entry already there for this boss, so the modal tests run on the
        // 1, 5 and 10 levels of Cup whatever was loaded before.
        TrophyController::TrophyDataCollection[TrophyType::BunnyBoss] = Cup(TrophyType::BunnyBoss, Record::BunnyBossWins);
    }
    // Looks the modal up anew on each call. A null result is how the tests see that it has gone,
    // and a pointer kept from earlier must not be used after that.
    static UITrophyWinModal* Modal() { return engine::Object::FindObjectOfType<UITrophyWinModal>(); }
    static int32_t Wins() { return RecordsController::GetIntRecord(Record::BunnyBossWins); }
    // Puts the record at the count before the fight and then reports the win. While a modal is
    // open the record stays at `before` until its first second has passed.
    void Win(int32_t before) {
        RecordsController::SetRecord(Record::BunnyBossWins, before);
        TrophyController::BossWinCompleted(Boss(TrophyType::BunnyBoss, Record::BunnyBossWins));
    }
    // Runs the modal until `seconds` after it opened.
    void Until(double seconds) {
        // Takes a time since opening, not a length: Until(0.9) followed by Until(1.1) runs 0.2 s.
        // Times must therefore rise within one modal, and `elapsed` must go back to 0 when another
        // one opens.
        RunFor(seconds - elapsed);
        elapsed = seconds;
    }
    double elapsed = 0;
};

class TrophyLevels : public tw::test::EngineTest {};

TEST_F(TrophyLevels, TheWinsWalkTheLevelsUpToTheFirstOneNotMet) {
    const TrophyData cup = Cup(TrophyType::BunnyBoss, Record::BunnyBossWins);
    struct Case {
        int32_t wins;
        size_t level;
        bool maxed, newLevel;
        float progress;
    };
    // Progress runs from the level before the current one to the level after it, held at the first
    // and last level. With 4 wins that is (4 - 1) / (5 - 1) = 0.75, with 6 wins (6 - 1) / (10 - 1)
    // = 5/9, and with 12 wins (12 - 5) / (10 - 5) = 1.4. The value is not clamped, so 0 wins give
    // -0.25.
    const Case cases[] = {
        {0, 0, false, false, -0.25f}, {1, 0, false, true, 0.0f},      {4, 0, false, false, 0.75f},
        {5, 1, false, true, 4.0f / 9}, {6, 1, false, false, 5.0f / 9}, {10, 2, true, true, 1.0f},
        {12, 2, true, false, 1.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        RecordsController::SetRecord(Record::BunnyBossWins, c.wins);
        EXPECT_EQ(cup.currentTrophyLevelDataIndex(), c.level);
        EXPECT_EQ(cup.IsTrophyMaxed(), c.maxed);
        EXPECT_EQ(cup.IsNewTrophyLevel(), c.newLevel);
        EXPECT_FLOAT_EQ(cup.CurrentTrophyProgress(), c.progress);
        // At the last level there is no next one, and the last level itself is returned, so
        // callers still get a requirement of 10.
        EXPECT_EQ(cup.NextLevelTrophyData()->WinRequirement, c.maxed ? 10 : cup.Levels[c.level + 1].WinRequirement);
    }
    // Two levels one win apart leave nothing to divide by: the bar reads full.
    const TrophyData close{TrophyType::BunnyBoss, Record::BunnyBossWins, {{1, "", ""}, {1, "", ""}}};
    RecordsController::SetRecord(Record::BunnyBossWins, 0);
    // The plain fraction would be (0 - 1) / (1 - 1), so a zero span has to be handled apart from
    // the division.
    EXPECT_FLOAT_EQ(close.CurrentTrophyProgress(), 1.0f);
}

TEST_F(TrophyLevels, TheShippedDataGivesEveryBossTrophyItsLevelsAndBadEntriesAreLeftOut) {
    const auto text = engine::AtomicFile::Read(engine::Application::DataPath() + "/trophies.json");
    ASSERT_TRUE(text);
    const std::vector<TrophyData> shipped = TrophyController::ReadDocument(*text, "trophies.json");
    // ReadDocument drops bad entries, so a broken entry in the shipped file shows up here as a
    // count that falls short.
    EXPECT_EQ(shipped.size(), engine::EnumCount<TrophyType>());
    for (const TrophyData& t : shipped) {
        SCOPED_TRACE(engine::EnumName(t.Trophy));
        EXPECT_TRUE(t.IsBossTrophy);
        // Must stop the test when it fails, because front() on an empty list is undefined.
        ASSERT_FALSE(t.Levels.empty());
        EXPECT_FALSE(engine::LocalizationManager::GetTranslation(t.Levels.front().LevelLocalizePrefix).empty());
    }
    // Messages logged by earlier reads would otherwise be counted among the errors below.
    engine::Debug::ClearCaptured();
    // Three of the four entries are bad in different ways: requirements that go down from 5 to 1,
    // a name that is no trophy type, and an empty level list. The good one comes last, which shows
    // that reading goes on after a bad entry.
    const std::vector<TrophyData> read = TrophyController::ReadDocument(
        R"({"trophies": [{"Trophy": "BunnyBoss", "TrophyLevels": [{"WinRequirement": 5}, {"WinRequirement": 1}]},
                         {"Trophy": "Nothing", "TrophyLevels": [{"WinRequirement": 1}]},
                         {"Trophy": "GorgBoss", "TrophyLevels": []},
                         {"Trophy": "SonoBoss", "TrophyLevels": [{"WinRequirement": 1}]}]})",
        "test");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Trophy, TrophyType::SonoBoss);
    int errors = 0;
    for (const auto& e : engine::Debug::Captured()) errors += e.message.find("left out") != std::string::npos;
    EXPECT_EQ(errors, 3);
}

TEST_F(TrophyWinModalTest, TheFirstWinTurnsTheSilhouetteIntoTheFirstTrophyAndTheModalLeavesAtSevenSeconds) {
    Win(0);
    Frames(1);
    UITrophyWinModal* modal = Modal();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->TrophyImg->color.r, 0.0f) << "a silhouette before the first win";
    EXPECT_EQ(modal->WinsText->text, "Wins: 0");
    EXPECT_EQ(modal->FullModal->alpha, 0.0f);
    // The checks at 0.9 and 1.1 s stand on both sides of the one-second mark, leaving room for the
    // length of a frame.
    Until(0.9);
    EXPECT_EQ(Wins(), 0);
    Until(1.1);
    EXPECT_EQ(Wins(), 1) << "counted as it slides in";
    Until(2.1);
    EXPECT_EQ(modal->WinsText->text, "Wins: 1");
    EXPECT_GT(modal->WinsText->fontSize, 28) << "the count pulses";
    Until(2.3);
    EXPECT_EQ(modal->WinsText->fontSize, 28);
    Until(2.8);
    // The progress at 1 win is 0, as the level table above shows. On a new level the modal fills
    // the bar to the end instead of using that value.
    EXPECT_FLOAT_EQ(modal->barFill, 1.0f) << "a new level fills the bar";
    Until(3.5);
    EXPECT_EQ(modal->TrophyImg->color.r, 1.0f) << "revealed";
    EXPECT_EQ(modal->TrophyImg->sprite, "Sprites/Trophies/Bronze");
    Until(4.2);
    // The text is found by its child name, so the template must keep a child called NextText under
    // this group.
    const auto* nextText = modal->NextTrophyGroup->transform()->Find("NextText")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(nextText->text, "Next trophy at 5 wins");
    EXPECT_FLOAT_EQ(modal->NextTrophyGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(modal->NextTrophyGroupBar->alpha, 0.0f);
    Until(6.9);
    EXPECT_NE(Modal(), nullptr);
    Until(7.2);
    EXPECT_EQ(Modal(), nullptr) << "gone without any input";
    EXPECT_EQ(Wins(), 1);
}

TEST_F(TrophyWinModalTest, TheBarFillsFromTheWinsBeforeTowardTheNextLevelAndTheLastLevelShowsTheMaxLine) {
    struct Case {
        int32_t before;
        float barAtOpen, barAfter;
        float maxAlphaAfter;
    };
    // Going from 6 to 7 wins moves the bar from (6 - 1) / 9 to (7 - 1) / 9. Starting from 12 the
    // two bar values are not compared, since the trophy is already at its last level.
    const Case cases[] = {
        {6, 5.0f / 9, 6.0f / 9, 0},
        {9, 8.0f / 9, 1, 1},   // the tenth win reaches the last level
        {12, 0, 0, 1},         // already at the top: only the count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Every case opens its own modal. Without the reset, Until(4.5) would ask for 4.5 - 8
        // seconds, a negative run.
        elapsed = 0;
        Win(c.before);
        Frames(1);
        UITrophyWinModal* modal = Modal();
        ASSERT_NE(modal, nullptr);
        if (c.before < 10) {
            EXPECT_FLOAT_EQ(modal->barFill, c.barAtOpen);
        }
        Until(4.5);
        EXPECT_EQ(Wins(), c.before + 1);
        if (c.before < 10) {
            EXPECT_FLOAT_EQ(modal->barFill, c.barAfter);
        }
        EXPECT_FLOAT_EQ(modal->MaxTrophyGroup->alpha, c.maxAlphaAfter);
        Until(8);
        EXPECT_EQ(Modal(), nullptr);
    }
}

TEST_F(TrophyWinModalTest, AWinIsCountedOnceHoweverTheModalEnds) {
    // Removed before its first second.
    Win(3);
    Frames(10);
    Modal()->RemoveSelf();
    Frames(2);
    EXPECT_EQ(Wins(), 4);
    // Runs past the moment at which the removed modal would have counted, where a second count
    // would show as 5.
    RunFor(3);
    EXPECT_EQ(Wins(), 4);

    // A second win while the first has not been counted yet: both count.
    Win(4);
    Frames(10);
    // Called directly and not through Win, which would set the record again and hide whether the
    // replaced modal had counted its own win.
    TrophyController::BossWinCompleted(Boss(TrophyType::BunnyBoss, Record::BunnyBossWins));
    Frames(2);
    EXPECT_EQ(Wins(), 5) << "the first, replaced";
    RunFor(8);
    EXPECT_EQ(Wins(), 6);
    EXPECT_EQ(Modal(), nullptr);

    // No trophy asset: nothing to show, the win still counts.
    TrophyController::TrophyDataCollection.clear();
    Win(6);
    Frames(2);
    EXPECT_EQ(Modal(), nullptr);
    // With no modal to wait for, the count is there after two frames and not after a second.
    EXPECT_EQ(Wins(), 7);
}

TEST_F(TrophyWinModalTest, TheTrophyAchievementsSeeTheWinsFromBeforeTheFight) {
    // The achievement check runs when the win is reported, before the modal counts it. Here it
    // sees 9, and the next call sees 10 and unlocks.
    Win(9);
    EXPECT_FALSE(Achievements::AlreadyUnlocked(Id::BunnyDefeatEggHuntEvent)) << "the tenth win";
    // Eight seconds carry the modal past its end at seven, so the next win opens a new one and
    // does not replace it.
    RunFor(8);
    Win(10);
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Id::BunnyDefeatEggHuntEvent)) << "the eleventh";
    RunFor(8);

    // Four other bosses beaten before; the fifth one's first win does not yet make five.
    for (Record r : {Record::BossGorgWins, Record::BossMeatloafWins, Record::BossMoleWins, Record::BossSonoWins})
        RecordsController::SetRecord(r, 1);
    RecordsController::SetRecord(Record::BunnyBossWins, 0);
    TrophyController::BossWinCompleted(Boss(TrophyType::BunnyBoss, Record::BunnyBossWins));
    RunFor(8);
    EXPECT_FALSE(Achievements::AlreadyUnlocked(Id::TrophyHunter)) << "Sono's wins do not count";
    RecordsController::SetRecord(Record::BossQPIDWins, 0);
    TrophyController::TrophyDataCollection[TrophyType::QPIDBoss] = Cup(TrophyType::QPIDBoss, Record::BossQPIDWins);
    // At this check Gorg, Meatloaf, Mole and Bunny have a win each and QPID still has 0, which
    // makes four. If Sono counted it would be five and the achievement would unlock here. After
    // the modal has counted QPID, the next report sees five.
    TrophyController::BossWinCompleted(Boss(TrophyType::QPIDBoss, Record::BossQPIDWins));
    EXPECT_FALSE(Achievements::AlreadyUnlocked(Id::TrophyHunter)) << "its own modal has not counted it yet";
    RunFor(8);
    TrophyController::BossWinCompleted(Boss(TrophyType::QPIDBoss, Record::BossQPIDWins));
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Id::TrophyHunter));

    // A boss without a trophy: no modal, no check.
    RunFor(8);
    RecordsController::SetRecord(Record::BunnyBossWins, 20);
    // Clears the unlock earned above, which would otherwise still read as unlocked. With 20 wins
    // on record, a check that ran by mistake would set it again.
    GameData::achievementsEarned.assign(engine::EnumCount<Id>(), false);
    TrophyController::BossWinCompleted(Boss(TrophyType::BunnyBoss, Record::BunnyBossWins, false));
    Frames(2);
    EXPECT_EQ(Modal(), nullptr);
    EXPECT_FALSE(Achievements::AlreadyUnlocked(Id::BunnyDefeatEggHuntEvent));
}

} // namespace
