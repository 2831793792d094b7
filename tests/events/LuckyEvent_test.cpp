// The lucky event screen: the pot filled 15 coins at a time and the portal it opens, and the loop
// of three event missions whose coins are collected (doubled by a video) and drawn again.
#include <gtest/gtest.h>

#include "EventSchedule.h"
#include "chests/rewards/ItemCostHelper.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/SeasonalBadgeController.h"
#include "events/SeasonalGoalData.h"
#include "events/UILuckyEventScreen.h"
#include "mining/BiomeController.h"
#include "progression/GoalDataSO.h"
#include "progression/MissionController.h"
#include "progression/RecordsController.h"
#include "progression/UIMissionTracker.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "support/FakeRewardedAds.h"
#include "ui/ScreenFixture.h"
#include "ui/UISimplePopup.h"

namespace {

using namespace engine;
using Req = SeasonalGoalData::GoalRequirement;

// Runs the lucky event screen against a small set of made-up goals, calling its button and
// callback handlers directly and reading the results from GameData, the mission list and the
// records. The fixture registers four goals that all count the same record, so one record update
// finishes whichever three are drawn. One test follows the pot from payment to portal. The other
// follows a set of missions from draw to payout to the next draw, with and without a video.
Req LuckyRequirement(const std::string& id) {
    Req r;
    r.goalId = id;
    return r;
}

int32_t Coins() { return GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::GoldenCoin)]; }

class LuckyEventTest : public tw::test::ScreenTest {
protected:
    // The event is started last, once the goal asset, the mission controller, the track and the
    // screen's template are in place. The goal asset is registered before GoalDataSO::Instance is
    // first asked for it.
    void SetUp() override {
        ScreenTest::SetUp();
        auto so = std::make_shared<TunnelwightGoalDataSO>();
        for (int i = 0; i < 4; ++i) {
            TunnelwightGoalData d;
            d.goalId = "L" + std::to_string(i);
            d._recordType = Record::LifetimeTouches;
            d._localizationKey = "BREAK_BLOCKS";
            d.progressShouldAccumulate = false;
            GoalDifficultyData v;
            v._amountRequired = 10;
            // Rewards run from 5 to 8 and match the digit in the id, so the payout test can work
            // out a goal's coins from its name.
            v._rewardAmount = 5 + i;
            d.goalVariations = {v};
            so->goalData.push_back(d);
        }
        Resources::Register(GoalDataSO::AssetPath(), so);
        ASSERT_NE(GoalDataSO::Instance(), nullptr);
        MissionController::GenerateInstance();
        auto track = std::make_shared<SeasonalGoalData>();
        track->specialEvent = SpecialEvent::Lucky;
        // Four goals for three places leave the draw a choice, so the tests must not count on a
        // particular set.
        track->eventGoals = {LuckyRequirement("L0"), LuckyRequirement("L1"), LuckyRequirement("L2"), LuckyRequirement("L3")};
        SeasonalBadgeController::s_eventDict = {{SpecialEvent::Lucky, track}};
        UILuckyEventScreen::RegisterTemplate();
        tw::test::Process({{"lucky", -10, 86400}});
    }
    UILuckyEventScreen* Open() {
        manager->Show(UILuckyEventScreen::kName);
        Frames(1);
        return manager->GetScreenComponent<UILuckyEventScreen>();
    }
    static std::vector<MissionController::Goal> EventGoals() { return MissionController::GetMissionsForSource(MissionGoalSource::EventGoal); }
};

TEST_F(LuckyEventTest, SevenPaymentsFillThePotAndThePortalWaits) {
    // Opening the screen has to bring a stored value above the pot's size back to 100; otherwise
    // the pot would need more payments than it shows.
    GameData::CurrentLuckyPortalHealthRemain = 250;  // from a larger pot of an older balance
    UILuckyEventScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GameData::CurrentLuckyPortalHealthRemain, 100);
    EXPECT_EQ(screen->itemCostHelperInstance->blockCost, 15);
    EXPECT_TRUE(screen->portalInactiveObjects[0]->activeSelf());
    int hits = 0;
    // The counter shows that filling the pot is announced once over all seven payments, although
    // the last one goes past the goal.
    screen->OnGoalHit.Add(Action::Keyed(this, 0, [&hits] { ++hits; }));

    // The first payment goes through the price button, which spends the coins itself.
    GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::GoldenCoin)] = 15;
    screen->itemCostHelperInstance->AttemptPurchase();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(GameData::CurrentLuckyPortalHealthRemain, 85);
    EXPECT_EQ(screen->progressBarPotPercent->text, "15%");
    EXPECT_TRUE(screen->PotStates[0]->activeSelf());
    // Calls the payment handler alone, with no coins left in the inventory, so it takes the
    // payment as already made. From 85 these six take 90 and leave -5: the remainder is not
    // stopped at zero, while the percent text stays at 100%.
    for (int i = 0; i < 6; ++i) screen->WhenGoldCoinSpend(15);
    EXPECT_EQ(GameData::CurrentLuckyPortalHealthRemain, -5);
    EXPECT_EQ(screen->progressBarPotPercent->text, "100%");
    EXPECT_TRUE(GameData::IsLuckyPortalPending);
    EXPECT_EQ(hits, 1);
    // The text is right at once, but the bar is given time to move to its new fill.
    RunFor(0.3);
    EXPECT_FLOAT_EQ(screen->progressBarPot->fillAmount, 1.0f);

    // The pending portal shows at the next look; entering it opens the biome's time once.
    screen->CheckEventState();
    EXPECT_TRUE(screen->portalActiveObjects[0]->activeSelf());
    screen->WhenPortalButtonTap();
    EXPECT_FALSE(GameData::IsLuckyPortalPending);
    EXPECT_EQ(BiomeController::GetTimeRemainingBiome(Biomes::Lucky), 90);
    // A value other than the 90 of a fresh portal, so that a second tap which opened the time
    // again would be noticed.
    BiomeController::SetupTimeLimitedBiome(Biomes::Lucky, 30);
    screen->WhenPortalButtonTap();
    EXPECT_EQ(BiomeController::GetTimeRemainingBiome(Biomes::Lucky), 30) << "a running portal is only entered";
    EXPECT_FALSE(GameData::IsLuckyPortalPending);
}

TEST_F(LuckyEventTest, TheMissionsPayTheirCoinsOnceAllAreDoneAndAreDrawnAgain) {
    auto& ads = tw::test::FakeRewardedAds::Install();
    // With no video ready, the first collection pays straight away instead of asking.
    ads.videoReady = false;
    MissionController::AddGoal(std::make_shared<MissionGoal>("L3", 0, MissionGoalSource::EventGoal, SpecialEvent::Winter));
    UILuckyEventScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    std::vector<MissionController::Goal> goals = EventGoals();
    ASSERT_EQ(goals.size(), 3u) << "another event's mission is replaced by three of this one";
    for (const auto& g : goals) EXPECT_EQ(g->eventSource, SpecialEvent::Lucky);
    EXPECT_FALSE(screen->CollectButton->interactable);
    // The handler is called past the disabled button, so this proves that it checks the missions
    // itself.
    screen->WhenCollectButtonTap();
    EXPECT_EQ(Coins(), 0) << "not before all three are done";

    RecordsController::SetRecord(Record::LifetimeTouches, 10.0);
    EXPECT_TRUE(screen->CollectButton->interactable);
    int32_t value = 0;
    // The reward is rebuilt from the last character of the id: L0, L2 and L3 would give 5 + 7 + 8
    // = 20. This works while the ids end in a single digit.
    for (const auto& g : goals) value += 5 + (g->enumID.back() - '0');
    EXPECT_EQ(screen->getQuestsValue(), value);
    screen->WhenCollectButtonTap();
    EXPECT_EQ(Coins(), value);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::LuckyEventMissionsCompleted), 3);
    // The touches already stand at 10, the amount a mission asks for, yet the newly drawn ones do
    // not count as done until the record is reported again.
    EXPECT_FALSE(screen->CollectButton->interactable);
    EXPECT_EQ(EventGoals().size(), 3u);
    // Compares the mission objects, because with four goals for three places the same ids can come
    // back.
    EXPECT_NE(EventGoals()[0], goals[0]) << "three new missions";

    // With a video ready the popup asks; the watched video pays twice.
    ads.videoReady = true;
    RecordsController::SetRecord(Record::LifetimeTouches, 20.0);
    ASSERT_TRUE(screen->AreAllTasksComplete());
    // Read before collecting, since the payout draws new missions and the value then belongs to
    // those.
    const int32_t second = screen->getQuestsValue();
    screen->WhenCollectButtonTap();
    Frames(1);
    auto* popup = manager->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    // Stands in for the end of a watched video. The popup must also leave no click blocker behind,
    // or the screen would stay dead to taps.
    screen->WhenAdCompleteButtonCallback();
    Frames(2);
    EXPECT_EQ(Coins(), value + 2 * second);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::LuckyEventMissionsCompleted), 6);
    EXPECT_EQ(manager->ClickBlockSourceCount(), 0);

    // Declining pays once.
    RecordsController::SetRecord(Record::LifetimeTouches, 30.0);
    const int32_t third = screen->getQuestsValue();
    screen->WhenAdOptOutCallback();
    EXPECT_EQ(Coins(), value + 2 * second + third);
}

} // namespace
