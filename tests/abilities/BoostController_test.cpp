// The picks-per-second ad boost: its level and the offer's limit, the countdown and the status
// effect that follows the stock, time away, and the video flow with its click block.
#include "abilities/BoostController.h"

#include <gtest/gtest.h>

#include "abilities/StatusEffectController.h"
#include "core/TimerController.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "progression/PrestigeController.h"
#include "state/GameDataPicks.h"
#include "store/EliteSubController.h"
#include "support/EngineTest.h"
#include "support/FakeReachability.h"
#include "support/FakeRewardedAds.h"
#include "ui/UIScreenManager.h"

namespace tw::test {
namespace {

using BC = BoostController;
using SEC = StatusEffectController;

class BoostTest : public EngineTest {
protected:
    // The fakes, the prestige level and the timer and screen objects are in place before
    // BoostController::SetUp runs, because the tests expect the offer to be showing without a
    // refresh of their own.
    void SetUp() override {
        EngineTest::SetUp();
        ads = &FakeRewardedAds::Install();
        FakeReachability::Install();
        PrestigeController::Level = 1;  // the boost is open
        engine::GameObject::Create("Timers")->AddComponent<TimerController>();
        engine::GameObject::Create("Screens")->AddComponent<UIScreenManager>();
        SEC::SetUpTimer();
        BC::SetUp();
        Frames(1);
    }
    void Ticks(int n) { Frames(n, 1.0); }
    // A reference to the stored seconds, so a test can write them directly. Such a write goes past
    // the controller, so tests that then look at its flags or effect call fullRefresh first.
    static int32_t& Stock() { return GameData::boostSecondsRemaining; }
    FakeRewardedAds* ads = nullptr;
};

TEST_F(BoostTest, TheLevelFollowsTheStockAndTheOfferStopsShortOfTheTop) {
    const struct { int32_t stock; int32_t level; bool offered; } cases[] = {
        {0, 0, true},         {14400, 1, true},  {14401, 2, true}, {57600, 4, true},
        {57601, 5, true},     {71100, 5, true},  {71101, 5, false}, {90000, 5, false}};
    // The level is the stock divided by 14400 and rounded up, at most 5: 14401 already gives 2,
    // and 90000 would give 7 but stays at 5. The offer ends before a full stock of 5 * 14400 =
    // 72000: at 71100 one more video is allowed, at 71101 it is not.
    for (const auto& c : cases) {
        Stock() = c.stock;
        EXPECT_EQ(BC::CurrentBoostLevel(), c.level) << c.stock;
        EXPECT_EQ(BC::CanBoostFurther(), c.offered) << c.stock;
    }
    EliteSubController::isSubscriber = true;
    Stock() = 0;
    EXPECT_EQ(BC::CurrentBoostLevel(), 5);
    EliteSubController::isSubscriber = false;
    PrestigeController::Level = 0;  // first biome, no prestige: nothing is offered
    EXPECT_FALSE(BC::CanBoostFurther());
    BC::fullRefresh();
    EXPECT_FALSE(BC::BoostImageRootShown);
}

TEST_F(BoostTest, AWatchedVideoFillsTheStockOnceAndTheEffectFollowsIt) {
    EXPECT_TRUE(BC::BoostImageRootShown);
    EXPECT_EQ(BC::BoostMultiplierText, "x0");
    EXPECT_TRUE(BC::ShineShown);
    ads->outcome = FakeRewardedAds::Outcome::Held;
    BC::OnShowAd();
    BC::OnShowAd();  // a second confirm over a second popup
    ASSERT_NE(UIScreenManager::Instance.get(), nullptr);
    EXPECT_EQ(UIScreenManager::Instance->ClickBlockSourceCount(), 1);
    // The held video is still open, so the boost is waiting for a completion when this one
    // arrives; it must go by the placement and pay nothing.
    AdsController::AdCompletedEvent.Invoke(AdsController::AdPlacements::ChestIncreaser);  // another feature's
    EXPECT_EQ(Stock(), 0);
    ads->Finish(FakeRewardedAds::Outcome::Rewarded);
    // One payment of 14400, not 28800, although the video was confirmed twice.
    EXPECT_EQ(Stock(), 14400);
    EXPECT_EQ(BC::CurrentBoostLevel(), 1);
    EXPECT_EQ(BC::BoostMultiplierText, "<color=yellow>x2</color>");
    EXPECT_FALSE(BC::ShineShown);
    EXPECT_EQ(SEC::RemainingSeconds(StatusSource::AdViewPPSBoost), 14400.0f);
    // The listener has to go with the video, or a later completion could pay again.
    EXPECT_EQ(AdsController::AdCompletedEvent.Count(), 0u);
    EXPECT_EQ(UIScreenManager::Instance->ClickBlockSourceCount(), 0);

    // A video closed without its reward, or failed, pays nothing.
    for (auto outcome : {FakeRewardedAds::Outcome::Closed, FakeRewardedAds::Outcome::Failed}) {
        ads->outcome = outcome;
        BC::OnShowAd();
        EXPECT_EQ(Stock(), 14400);
    }
}

TEST_F(BoostTest, TheLastSecondEndsTheBoostAndItsEffect) {
    Stock() = 2;
    BC::fullRefresh();
    EXPECT_TRUE(BC::BoostEnabled);
    Ticks(2);
    EXPECT_EQ(Stock(), 0);
    EXPECT_FALSE(BC::BoostEnabled);
    EXPECT_EQ(BC::BoostMultiplierText, "x0");
    // The boost itself ended on the tick that brought the stock to 0; its status effect is only
    // required to be gone one tick later.
    Ticks(1);
    EXPECT_FALSE(SEC::RemainingSeconds(StatusSource::AdViewPPSBoost).has_value());
    // A subscriber's boost never runs out and its stock is frozen.
    EliteSubController::isSubscriber = true;
    Stock() = 50;
    BC::fullRefresh();
    Ticks(5);
    EXPECT_EQ(Stock(), 50);
    EXPECT_TRUE(SEC::IsStatusEffectActive(StatusSource::AdViewPPSBoostElite));
}

TEST_F(BoostTest, TimeAwayIsChargedInWholeSeconds) {
    const engine::DateTime now = engine::Clock::UtcNow();
    const struct { int32_t stock; double before; int32_t left; } cases[] = {
        {100, 3.9, 97}, {100, -30, 100}, {100, 500, 0}, {0, 10, 0}};
    // Time away is cut to whole seconds, so 3.9 s costs 3. A leaving time 30 s in the future must
    // not add to the stock, and 500 s away leaves 0 rather than -400.
    for (const auto& c : cases) {
        Stock() = c.stock;
        BC::UpdateTimerFromResume(now - engine::TimeSpan::FromSeconds(c.before));
        EXPECT_EQ(Stock(), c.left) << c.before;
    }
}

} // namespace
} // namespace tw::test
