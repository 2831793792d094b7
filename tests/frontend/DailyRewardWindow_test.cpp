// The daily reward in the window, over the booted game of a player past the first biome: the
// settings screen's daily button opens the row of sixteen boxes with the day due glowing; Collect
// pays the runic day once and the popup fades away; the button then shows the row with the day
// ticked and only a dismiss. Screenshots: the due day, and the row after collecting.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "backend/PFServerTime.h"
#include "core/Common.h"
#include "engine/Object.h"
#include "engine/ui/Localization.h"
#include "items/RunicDust.h"
#include "mining/BootedGame.h"
#include "progression/UIDailyRewards.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataTutorials.h"
#include "ui/UIScreenManager.h"

namespace {

class DailyRewardWindowTest : public tw::test::WindowTest {
protected:
    void ClickNamed(const std::string& name, int frames = 40) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        ClickOn(go, frames);
    }
    static UIDailyRewards* Popup() { return engine::Object::FindObjectOfType<UIDailyRewards>(); }
};

TEST_F(DailyRewardWindowTest, TheSettingsDailyButtonShowsTheRowAndCollectPaysTheDayOnce) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    GameData::biomesUnlocked[1] = true;
    GameData::daysRewardedStreak = 8;  // the runic day is next
    GameData::lastDailyDayRewarded = 1;
    PFServerTime::SetupServerTime(Brelvox::Common::ToUnixTime(engine::DateTime(2026, 3, 10, 15, 0, 0, 0, engine::DateTimeKind::Utc)));
    const int32_t runicBefore = RunicDust::GetCount();

    ClickNamed("SettingsButton");
    ClickNamed("DailyRewardButton", 120);
    UIDailyRewards* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->rData.hasReward);
    EXPECT_EQ(popup->rData.rewardIndex, 7);
    Shot("daily-reward-due.png");

    ClickNamed("MainButton", 5);
    ClickNamed("MainButton", 90);  // a second tap while it fades pays nothing more
    EXPECT_EQ(RunicDust::GetCount(), runicBefore + 5);
    EXPECT_EQ(GameData::daysRewardedStreak, 9);
    EXPECT_EQ(Popup(), nullptr);
    UIScreenManager::Instance->BackToRoot();
    Step(60);

    ClickNamed("SettingsButton");
    ClickNamed("DailyRewardButton", 120);
    popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->rData.hasReward);
    EXPECT_EQ(popup->buttonText->Term(), "UI_POPUP/RESPONSE_DISMISS");
    Shot("daily-reward-collected.png");
    ClickNamed("MainButton", 60);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(RunicDust::GetCount(), runicBefore + 5);
}

} // namespace
