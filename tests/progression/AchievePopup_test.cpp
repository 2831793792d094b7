// The sign-in question: when earning an achievement opens it, and what its two answers leave.
#include <gtest/gtest.h>

#include "pickaxes/PickaxePowerController.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "progression/UIAchievePopup.h"
#include "state/GameDataAccounts.h"
#include "support/FakeGameServices.h"
#include "ui/ScreenFixture.h"
#include "ui/ScreenNames.h"

namespace {

using Id = Achievements::AcIds;

// Each test starts with the popup's template registered and a fake service whose sign-in fails, so
// a test that wants a successful sign-in must switch it on before answering Yes.
class AchievePopupTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIAchievePopup::RegisterTemplate();
        services = &tw::test::FakeGameServices::Install();
        services->signInSucceeds = false;
    }
    bool Asked() const { return manager->ScreenExistsInStack(ScreenNames::AchievementPopup); }
    // Returns null while no popup exists, so the tests assert on it before calling an answer.
    static UIAchievePopup* Popup() { return engine::Object::FindObjectOfType<UIAchievePopup>(); }

    tw::test::FakeGameServices* services = nullptr;
};

TEST_F(AchievePopupTest, ItAsksAfterSevenChestsUnlessAnsweredOrThePowerRuns) {
    struct Case {
        const char* name;
        int32_t chests;
        bool answered, powerActive, earnedBefore;
        bool asks;
    };
    const Case cases[] = {
        {"six chests", 6, false, false, false, false},
        {"seven chests", 7, false, false, false, true},
        {"answered before", 7, true, false, false, false},
        {"the power runs", 7, false, true, false, false},
        {"earned before", 7, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "seven chests" case leaves the question open. Closing it and letting 30 frames pass
        // keeps it from being counted in the next case.
        manager->ClearModals();
        manager->BackToRoot();
        Frames(30);
        // The list is indexed by achievement id, so it needs one entry for each id before one is
        // set.
        GameData::achievementsEarned.assign(engine::EnumCount<Id>(), false);
        GameData::achievementsEarned[static_cast<size_t>(Id::TNT)] = c.earnedBefore;
        GameData::UserAchievementAuth = false;
        GameData::AchievementPopUpReply = c.answered;
        PickaxePowerController::IsActive = c.powerActive;
        RecordsController::SetRecord(Record::ChestsOpened, c.chests);
        Achievements::GetAchievement(Id::TNT, false);
        Frames(2);
        // The achievement is earned in all five cases; the conditions decide only whether the
        // question appears.
        EXPECT_TRUE(Achievements::AlreadyUnlocked(Id::TNT));
        EXPECT_EQ(Asked(), c.asks);
    }
    // This flag is static and would otherwise stay set for whichever test runs next.
    PickaxePowerController::IsActive = false;
}

TEST_F(AchievePopupTest, NoIsFinalAndYesSignsIn) {
    GameData::UserAchievementAuth = false;  // as the services said at load
    RecordsController::SetRecord(Record::ChestsOpened, 7);
    Achievements::GetAchievement(Id::TNT, false);
    Frames(30);
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnNo();
    Frames(30);
    EXPECT_FALSE(Asked());
    EXPECT_TRUE(GameData::AchievementPopUpReply);
    EXPECT_FALSE(GameData::UserAchievementAuth);
    // FirstChest is newly earned and the record still stands at 7, so the stored answer is what
    // holds the question back.
    Achievements::GetAchievement(Id::FirstChest, false);
    Frames(2);
    EXPECT_FALSE(Asked()) << "never again";
    EXPECT_TRUE(services->reported.empty());

    // The text names the services.
    GameData::AchievementPopUpReply = false;
    // TNT and FirstChest are already earned, and earning one again does not ask, so a third id is
    // needed here.
    Achievements::GetAchievement(Id::HundredChest, false);
    Frames(30);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->bodyLocParams->Parameters().at(UIAchievePopup::PLATFORM_KEY), UIAchievePopup::kPlatformName);
    // Must be set before OnYes, which starts the sign-in.
    services->signInSucceeds = true;
    Popup()->OnYes();
    Frames(30);
    EXPECT_FALSE(Asked());
    EXPECT_TRUE(GameData::UserAchievementAuth);
}

} // namespace
