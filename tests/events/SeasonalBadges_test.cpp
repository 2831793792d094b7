// The badge track of an event run (three event goals and the badge chain, the level it raises,
// one advance per completion) and the progress screen with the claim of a past run.
#include <gtest/gtest.h>

#include <algorithm>

#include "EventSchedule.h"
#include "chests/rewards/RewardData.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/SeasonalBadgeController.h"
#include "events/SeasonalGoalData.h"
#include "events/UISeasonalProgressScreen.h"
#include "items/RunicDust.h"
#include "mining/BlockCatalog.h"
#include "progression/GoalDataSO.h"
#include "progression/MissionController.h"
#include "progression/RecordsController.h"
#include "progression/UIGoalCompleteModal.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "ui/ScreenFixture.h"

namespace {

using namespace engine;
using Req = SeasonalGoalData::GoalRequirement;

// Sets up a winter track of five chained badge goals and a pool of event goals, then drives it
// through event starts, event ends and record updates. The controller tests look at which missions
// are listed and at the save record kept for a run. The progress screen tests reuse the same
// fixture but write past runs straight into GameData::eventBadges, open the screen and check its
// rows and its claim. A run is addressed by its event's name and number, as in Winter7.
Req Requirement(const std::string& id, bool badgeLevel = false, std::vector<RewardData> rewards = {}) {
    Req r;
    r.goalId = id;
    r.isBadgeLevel = badgeLevel;
    r.rewards = std::move(rewards);
    return r;
}

// One runic reward; the amount decides both the count shown beside its picture and what a claim
// adds to the dust.
RewardData Runic(double amount) {
    RewardData r("runic");
    r.amount = amount;
    return r;
}

class SeasonalBadgesTest : public tw::test::ScreenTest {
protected:
    // Blocks, goals, missions and the track are all in place before a test starts an event,
    // because starting one is what draws the goals.
    void SetUp() override {
        ScreenTest::SetUp();
        BlockCatalog::RegisterResources();
        BlockCatalog::LoadBlockDataTable();
        auto so = std::make_shared<TunnelwightGoalDataSO>();
        // Badge goals count breaks up to 10, 20, 30 ...; event goals count taps.
        for (int i = 0; i < 5; ++i) so->goalData.push_back(Goal("B" + std::to_string(i), Record::LifetimeBlocksBroken, 10 * (i + 1)));
        for (int i = 0; i < 3; ++i) so->goalData.push_back(Goal("E" + std::to_string(i), Record::LifetimeTouches, 100));
        // It asks for just 5 breaks, so nothing but the unreached biome speaks against drawing it.
        TunnelwightGoalData far = Goal("FarSnow", Record::LifetimeBlocksBroken, 5);
        far.useCustomProgress = true;
        far.itemLocalization.IsBlock = true;
        far.itemLocalization.blockIndex = BlockIndex::Snow;  // a block of a biome not yet reached
        so->goalData.push_back(far);
        Resources::Register(GoalDataSO::AssetPath(), so);
        ASSERT_NE(GoalDataSO::Instance(), nullptr);
        MissionController::GenerateInstance();
        UIGoalCompleteModal::RegisterTemplate();
        UISeasonalProgressScreen::RegisterTemplate();
        SeasonalBadgeController::Init();

        auto track = std::make_shared<SeasonalGoalData>();
        track->specialEvent = SpecialEvent::Winter;
        track->badgeLevelData = {{"Textures/Badges/Winter1", "W1", "W1_DESC"}, {"Textures/Badges/Winter2", "W2", "W2_DESC"}};
        // The amounts differ so much that a sum tells which goals were paid: 1126 can only be B0,
        // B1 and B2. B1 and B3 raise the level, and B3 has no reward, which covers a row with a
        // badge alone.
        track->badgeGoals = {Requirement("B0", false, {Runic(1)}), Requirement("B1", true, {Runic(25)}), Requirement("B2", false, {Runic(100), Runic(1000)}),
                             Requirement("B3", true), Requirement("B4", false, {Runic(10000)})};
        // The unreachable goal stands second, so simply taking the first three would pick it and
        // fail the test.
        track->eventGoals = {Requirement("E0"), Requirement("FarSnow"), Requirement("E1"), Requirement("E2")};
        SeasonalBadgeController::s_eventDict = {{SpecialEvent::Winter, track}};
    }
    static TunnelwightGoalData Goal(const std::string& id, Record record, int32_t amount) {
        TunnelwightGoalData d;
        d.goalId = id;
        d._recordType = record;
        d._localizationKey = "BREAK_BLOCKS";
        d.progressShouldAccumulate = false;
        GoalDifficultyData v;
        v._amountRequired = amount;
        d.goalVariations = {v};
        return d;
    }
    static std::vector<std::string> Ids(MissionGoalSource source) {
        std::vector<std::string> out;
        for (const auto& g : MissionController::GetMissionsForSource(source)) out.push_back(g->enumID);
        // Sorted, so that the expectations do not depend on the order of the draw.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Looks the record up anew at each call, so after a change of run it gives the new run's
    // record. It can be null, so a test that relies on it asserts that first.
    static EventBadgeSaveData* Run() { return SeasonalBadgeController::GetSaveData(SeasonalBadgeController::ActiveSaveDataId()); }
};

TEST_F(SeasonalBadgesTest, ARunGetsItsGoalsOnceAndLosesThemWhenItEnds) {
    tw::test::Process({{"winter", -10, 86400, 7}});
    EXPECT_EQ(Ids(MissionGoalSource::EventGoal), (std::vector<std::string>{"E0", "E1", "E2"})) << "the goal out of reach is never drawn";
    EXPECT_EQ(Ids(MissionGoalSource::EventBadge), (std::vector<std::string>{"B0"}));
    for (const auto& g : MissionController::Goals()) EXPECT_EQ(g->eventSource, SpecialEvent::Winter);

    // Another update of the same run (a restart) keeps what it has.
    SeasonalBadgeController::OnSpecialEventUpdate();
    // Three event goals and one badge goal; a second draw on top of the first would give more.
    EXPECT_EQ(MissionController::Goals().size(), 4u);
    // A run without a badge goal gets the first one back.
    MissionController::RemoveMissionSource(MissionGoalSource::EventBadge);
    SeasonalBadgeController::OnSpecialEventUpdate();
    EXPECT_EQ(Ids(MissionGoalSource::EventBadge), (std::vector<std::string>{"B0"}));
    EXPECT_EQ(Ids(MissionGoalSource::EventGoal).size(), 3u);

    // The end of the event clears both sources, so no mission of a finished run can go on
    // counting.
    EventController::ResetEventData();
    EXPECT_TRUE(MissionController::Goals().empty());
    // An event kind without a track gets nothing.
    tw::test::Process({{"halloween", -10, 86400}});
    EXPECT_TRUE(MissionController::Goals().empty());
}

TEST_F(SeasonalBadgesTest, EachBadgeGoalMovesTheChainOnceAndSomeRaiseTheLevel) {
    tw::test::Process({{"winter", -10, 86400, 7}});
    int levelUps = 0;
    SeasonalBadgeController::OnEventBadgeLevelUp.Add(Action::Keyed(this, 0, [&levelUps] { ++levelUps; }));
    struct Step {
        double breaks;
        int32_t level, completed;
        std::string next;  // the badge goal listed afterwards
    };
    // Each row is the state after that many breaks. At 20, B1 is done: it is a badge level, so the
    // level becomes 1, two goals are complete and B2 is listed. At 50 the chain is at its end, so
    // B4 stays listed and the double report brings the count from 4 to 6. At 60 nothing moves any
    // more.
    const Step steps[] = {{10, 0, 1, "B1"}, {20, 1, 2, "B2"}, {30, 1, 3, "B3"}, {40, 2, 4, "B4"}, {50, 2, 6, "B4"}, {60, 2, 6, "B4"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.breaks);
        RecordsController::SetRecord(Record::LifetimeBlocksBroken, s.breaks);
        // While a next goal exists, the repeat must not advance the chain a second time.
        RecordsController::SetRecord(Record::LifetimeBlocksBroken, s.breaks);  // reported again in the same frame (past the chain's end that counts once more)
        Frames(1);
        ASSERT_NE(Run(), nullptr);
        EXPECT_EQ(Run()->level, s.level);
        EXPECT_EQ(Run()->missionsCompleted, s.completed);
        EXPECT_EQ(Ids(MissionGoalSource::EventBadge), (std::vector<std::string>{s.next}));
    }
    // One for B1 and one for B3, matching the final level; the repeated reports raise no extra
    // event.
    EXPECT_EQ(levelUps, 2);
    EXPECT_GT(Run()->earnDate, 0);
    EXPECT_EQ(Ids(MissionGoalSource::EventGoal).size(), 3u) << "event goals are not the track's to move";
    // The string joins the run's number, the event, the level and the completed count: 7, Winter,
    // 2 and 6. A change to one of these in the save changes the string.
    EXPECT_EQ(SeasonalBadgeController::GenerateHashString(GameData::eventBadges), "7Winter26");
}

TEST_F(SeasonalBadgesTest, RunsKeepTheirOwnRecords) {
    EXPECT_EQ(SeasonalBadgeController::GetSaveData("Winter7"), nullptr) << "no event runs: nothing is made";
    tw::test::Process({{"winter", -10, 86400, 7}});
    // Written through the returned pointer into the stored record, which the lookup by name
    // further down confirms.
    Run()->level = 3;
    tw::test::Process({{"winter", -10, 86400, 8}});
    EXPECT_EQ(Run()->level, 0);
    EXPECT_EQ(SeasonalBadgeController::GetSaveData("Winter7")->level, 3);
    ASSERT_EQ(GameData::eventBadges.size(), 2u);
    // The new run is appended behind the old one, so the list stays in the order the runs were
    // played.
    EXPECT_EQ(GameData::eventBadges[1].uniqueId, 8);
}

class SeasonalProgressTest : public SeasonalBadgesTest {
protected:
    // Gives null when the top screen is not the progress screen, which the claim test uses after
    // closing it.
    UISeasonalProgressScreen* Open() {
        manager->Show(ScreenNames::SeasonalProgressScreen);
        Frames(1);
        return manager->GetScreenComponent<UISeasonalProgressScreen>();
    }
    // A record of a finished run, not yet collected. The done count is also the index of the goal
    // that was in progress: 2 means B0 and B1 are done and B2 was under way.
    static EventBadgeSaveData Past(int32_t run, int32_t done) {
        EventBadgeSaveData r;
        r.specialEvent = SpecialEvent::Winter;
        r.uniqueId = run;
        r.missionsCompleted = done;
        return r;
    }
    // Covers the cells the scroller has active, so the tests that expect five rows also need all
    // five to fit in view.
    static std::vector<SeasonalProgressScrollItem*> Rows(UISeasonalProgressScreen* screen) {
        std::vector<SeasonalProgressScrollItem*> out;
        for (RecyclingCell* c : screen->scrollController->scroller->ActiveCells()) out.push_back(ComponentCast<SeasonalProgressScrollItem>(c));
        return out;
    }
};

TEST_F(SeasonalProgressTest, APastRunShowsItsChainAndTheClaimPaysTheGoalsReached) {
    GameData::eventBadges = {Past(3, 2), Past(4, 5)};
    UISeasonalProgressScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->eventBadgeSaveData, "Winter3") << "the earlier unclaimed run first";
    EXPECT_TRUE(screen->claimButton->interactable);
    const std::vector<SeasonalProgressScrollItem*> rows = Rows(screen);
    ASSERT_EQ(rows.size(), 5u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Two goals done: rows 0 and 1 are fully opaque with a recoloured check mark, and the rest
        // are faded. Row 2, the goal in progress, is faded too but already shows its title, while
        // rows 3 and 4 keep theirs hidden.
        EXPECT_FLOAT_EQ(rows[i]->fadeGroup->alpha, i < 2 ? 1.0f : 0.5f);
        EXPECT_EQ(rows[i]->CheckMark->color == rows[i]->DefaultColor, i >= 2);
        EXPECT_EQ(rows[i]->titleLoc->Term(), i <= 2 ? "GOALS/TITLE_BREAK_BLOCKS" : "PICKAXES/UNKNOWN");
    }
    EXPECT_EQ(rows[0]->titleLocalParams->Parameters().at("NUM"), "10");
    // Row heights: the badge and each reward take 75 beyond the first picture.
    SeasonalProgressScrollController* list = screen->scrollController.get();
    // Base height 100. Row 1 has a badge and a reward and row 2 has two rewards, so both get 175;
    // row 3 has just its badge and stays at 100.
    const float heights[] = {100, 175, 175, 100, 100};
    for (int32_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(list->GetCellViewSize(*list->scroller, i), heights[i]) << i;
    // Slot 0 is the badge a badge goal earns; the rewards follow with their counts.
    EXPECT_FALSE(rows[0]->rewardItems[0].root->activeSelf());
    // An amount of 1 is shown without a number; B1 below gets its x25.
    EXPECT_EQ(rows[0]->rewardItems[1].countText->text, "");
    EXPECT_TRUE(rows[1]->rewardItems[0].root->activeSelf());
    EXPECT_EQ(rows[1]->rewardItems[0].icon->sprite, "Textures/Badges/Winter1");
    EXPECT_EQ(rows[1]->rewardItems[1].countText->text, "x25");
    EXPECT_TRUE(rows[3]->rewardItems[0].root->activeSelf());
    EXPECT_EQ(rows[3]->rewardItems[0].icon->sprite, "Textures/Badges/Winter2");
    EXPECT_FALSE(rows[3]->rewardItems[1].root->activeSelf());
    // A title ends before the pictures, and a count stays off its picture and inside the row.
    for (SeasonalProgressScrollItem* row : rows) {
        const Rect title = RectOf(row->titleLoc->gameObject())->WorldRect();
        const Rect whole = RectOf(row->gameObject())->WorldRect();
        for (const SeasonProgressRewardItem& item : row->rewardItems) {
            // Hidden slots are passed over, since their position is of no interest.
            if (!item.root->activeSelf()) continue;
            const Rect icon = RectOf(item.icon->gameObject())->WorldRect(), count = RectOf(item.countText->gameObject())->WorldRect();
            EXPECT_LE(title.xMax(), icon.x);
            EXPECT_LE(icon.xMax(), count.x + 1) << "x25 beside its picture";
            EXPECT_LE(count.xMax(), whole.xMax());
        }
    }

    int claims = 0;
    SeasonalBadgeController::OnEventBadgeCollect.Add(Action::Keyed(this, 0, [&claims] { ++claims; }));
    // With no event running, the claim also empties what is left of the event's candy; the next
    // test covers the case where a run is on.
    GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::WinterCandy)] = 40;
    screen->WhenClaimButton();
    EXPECT_EQ(RunicDust::GetCount(), 1 + 25 + 100 + 1000) << "goals 0 to 2: the one in progress at the end too";
    EXPECT_TRUE(GameData::eventBadges[0].collected);
    EXPECT_EQ(GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::WinterCandy)], 0);
    EXPECT_EQ(claims, 1);
    Frames(2);
    EXPECT_EQ(manager->GetScreenComponent<UISeasonalProgressScreen>(), nullptr);

    // The next showing moves to the next unclaimed run; its whole chain was done.
    screen = Open();
    EXPECT_EQ(screen->eventBadgeSaveData, "Winter4");
    for (SeasonalProgressScrollItem* row : Rows(screen)) EXPECT_FLOAT_EQ(row->fadeGroup->alpha, 1.0f);
    // All five goals were done, so no goal is in progress and the payout has to end with the
    // chain. B3 adds nothing, and 1126 + 11126 gives 12252.
    screen->WhenClaimButton();
    EXPECT_EQ(RunicDust::GetCount(), 1 + 25 + 100 + 1000 + 1 + 25 + 1100 + 10000);
}

TEST_F(SeasonalProgressTest, AClaimOfAPastRunLeavesTheRunningRunsBlocksAlone) {
    tw::test::Process({{"winter", -10, 86400, 9}});
    // Put at the front, ahead of a record the running event may have. The screen must choose the
    // unclaimed past run over the one now going on.
    GameData::eventBadges.insert(GameData::eventBadges.begin(), Past(3, 2));
    UISeasonalProgressScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->eventBadgeSaveData, "Winter3");
    GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::WinterCandy)] = 40;
    screen->WhenClaimButton();
    EXPECT_TRUE(GameData::eventBadges[0].collected);
    EXPECT_EQ(GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::WinterCandy)], 40)
        << "the candy belongs to the run now going on";
}

TEST_F(SeasonalProgressTest, TheRunningRunShowsWithoutAClaim) {
    tw::test::Process({{"winter", -10, 86400, 9}});
    UISeasonalProgressScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->eventBadgeSaveData, "Winter9");
    // A run can be claimed once it is past; while it is on, the button stays disabled.
    EXPECT_FALSE(screen->claimButton->interactable);
    ASSERT_EQ(GameData::eventBadges.size(), 1u) << "the running run's record is made on first showing";
    EXPECT_EQ(Rows(screen).size(), 5u);
    // Without any event or record the list is empty.
    manager->Back();
    // Lets the first screen go before the data is cleared, so that the next Open builds its view
    // from the empty state.
    Frames(2);
    EventController::ResetEventData();
    GameData::eventBadges.clear();
    screen = Open();
    // With nothing to show, the screen still opens, with an empty run id and no rows, instead of
    // failing.
    EXPECT_TRUE(screen->eventBadgeSaveData.empty());
    EXPECT_TRUE(Rows(screen).empty());
}

} // namespace
