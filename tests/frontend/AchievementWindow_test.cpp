// The game services' sign-in question in the window: a player who is not signed in and has
// opened seven chests earns an achievement by mining picks; at the next achievement check the
// question comes up; "Yes" signs in, the earned achievement goes to the services and the
// question never comes again. Screenshot: the question.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "engine/Object.h"
#include "mining/BootedGame.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataPicks.h"
#include "support/FakeGameServices.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"

namespace {

class AchievementWindowTest : public tw::test::WindowTest {};

TEST_F(AchievementWindowTest, TheSignInQuestionComesOnceAndYesReportsWhatWasEarned) {
    auto& services = tw::test::FakeGameServices::Install();
    services.signInSucceeds = false;
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    ASSERT_FALSE(GameData::UserAchievementAuth);
    RecordsController::SetRecord(Record::ChestsOpened, 7);

    GameData::EarnPicks(150);
    Wait(31);  // the picks check runs every 30 s
    ASSERT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::HundredPicks));
    ASSERT_TRUE(UIScreenManager::Instance->ScreenExistsInStack(ScreenNames::AchievementPopup));
    Step(30);
    Shot("achievement-signin.png");

    services.signInSucceeds = true;
    ClickOn(engine::GameObject::Find("YesButton"), 30);
    EXPECT_FALSE(UIScreenManager::Instance->ScreenExistsInStack(ScreenNames::AchievementPopup));
    EXPECT_TRUE(GameData::AchievementPopUpReply);
    EXPECT_TRUE(GameData::UserAchievementAuth);
    ASSERT_FALSE(services.reported.empty());
    EXPECT_EQ(services.reported.front(), Achievements::PlatformId(Achievements::AcIds::HundredPicks));

    // Signed out again, a further achievement asks nothing.
    services.signedIn = false;
    GameData::UserAchievementAuth = false;
    GameData::EarnPicks(1000);
    Wait(31);
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::OneThousandPicks));
    EXPECT_FALSE(UIScreenManager::Instance->ScreenExistsInStack(ScreenNames::AchievementPopup));
}

} // namespace
