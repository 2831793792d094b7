// The return reward in the window, over the booted game: a player with some income leaves for an
// hour (the pause) and comes back; the welcome-back view slams in over the screens with the picks
// of the hour, Collect pays them once and the view goes. Screenshot: the view.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/MainThreadQueue.h"
#include "engine/Object.h"
#include "mining/BootedGame.h"
#include "progression/UIReturnRewardScreen.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"

namespace {

class ReturnRewardWindowTest : public tw::test::WindowTest {};

TEST_F(ReturnRewardWindowTest, AnHourAwayIsShownThenPaidOnCollect) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    GameData::ppsEquipmentLevels[0] = 5;
    GameData::updatePPS();
    ASSERT_GE(GameData::rawPPS, 0.1);
    engine::Application::NotifyPause(true);
    engine::WorkerThreads::JoinAll();
    engine::Clock::Advance(3600.0);
    engine::Application::NotifyPause(false);
    Seconds(1.5);
    engine::WorkerThreads::JoinAll();
    Seconds(3);
    UIReturnRewardScreen* view = UIReturnRewardScreen::OpenView();
    ASSERT_NE(view, nullptr) << "an hour is worth the view";
    const double picks = GameData::currentPicks;
    Shot("return-reward.png");
    engine::GameObject* collect = engine::GameObject::Find("CloseButton");
    ASSERT_NE(collect, nullptr);
    ClickOn(collect, 10);
    ClickOn(collect, 10);
    Seconds(2.5);
    EXPECT_EQ(UIReturnRewardScreen::OpenView(), nullptr);
    EXPECT_FALSE(UIReturnRewardScreen::RewardGUIActive);
    EXPECT_GT(GameData::currentPicks, picks + GameData::rawPPS * 3500) << "the hour's picks";
    EXPECT_LT(GameData::currentPicks, picks + GameData::rawPPS * 3700 + 10) << "once";
}

} // namespace
