// The ability tutorial: while the Drill is locked it takes no step and gives way to an unfinished
// tutorial ahead of it; once unlocked, taps lead through the equipment menu, the Drill's popup and
// a slot, the HUD slot uses the Drill, its cooldown opens the store and closing it completes.
#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/ui/UIAbilityButtonv3.h"
#include "engine/ui/RectTransform.h"
#include "tutorials/FTETutorial_10.h"
#include "tutorials/FTETutorial_11.h"
#include "tutorials/FTETutorial_5.h"
#include "tutorials/TutorialTest.h"
#include "tutorials/UIFTEFinger.h"

using namespace engine;
using Step5 = FTETutorial_5::TutState;

namespace {

class AbilityTutorialTest : public tw::test::TutorialTest {
protected:
    static Ability* Drill() { return AbilityController::GetAbility(AbilityType::Drill); }
};

TEST_F(AbilityTutorialTest, ALockedDrillHoldsItAndAnEarlierTutorialTakesItsPlace) {
    ASSERT_NE(Drill(), nullptr);
    ASSERT_FALSE(Drill()->IsUnlocked()) << "a new player's Drill";
    FTETutorial_5* tut = Start<FTETutorial_5>(TutorialType::FTE5_ability);
    ASSERT_NE(tut, nullptr);
    RunFor(2.5);
    EXPECT_EQ(tut->state, Step5::Init) << "no step while the Drill is locked";

    tw::test::TutorialPending(TutorialType::FTE11_fire);
    tw::test::TutorialPending(TutorialType::FTE7_cheststore);
    RunFor(1.1);  // the next look
    EXPECT_NE(Shown<FTETutorial_11>(), nullptr);
}

TEST_F(AbilityTutorialTest, TapsEquipTheDrillWhichIsUsedFromTheHudAndItsCooldownShowsTheStore) {
    tw::test::TutorialPending(TutorialType::FTE10_boss);
    AbilityController::UnlockAbility(AbilityType::Drill);
    FTETutorial_5* tut = Start<FTETutorial_5>(TutorialType::FTE5_ability);
    ASSERT_NE(tut, nullptr);
    Frames(1);
    RunFor(1.1);
    ASSERT_EQ(tut->state, Step5::OpenMenu);
    EXPECT_TRUE(tut->screenBlocker->activeSelf());

    tut->ScreenClick();
    EXPECT_EQ(Screens().GetActiveScreenName(), ScreenNames::PlayerEquipMenu);
    ASSERT_TRUE(tut->drillButton);
    // The finger's tip on the Drill's cell, where the tab lays it out, in the frame the tab opens.
    EXPECT_TRUE(RectOf(tut->drillButton->gameObject())->WorldRect().Contains(tut->fteFinger->RootTransform->WorldPivot()));
    RunFor(0.6);
    ASSERT_EQ(tut->state, Step5::OpenAbilityInfo);
    tut->ScreenClick();
    RunFor(0.6);
    Frames(1);
    ASSERT_EQ(tut->state, Step5::EquipButton) << "the Drill's popup is open";
    tut->ScreenClick();
    ASSERT_EQ(tut->state, Step5::ChooseSlot);
    tut->ScreenClick();
    EXPECT_EQ(analytics->Count("FTE_AbilityEquip"), 1);
    EXPECT_EQ(tut->state, Step5::WaitForMenuClose);
    tut->ScreenClick();
    EXPECT_FALSE(Screens().HasActiveNonRootScreen());
    Frames(1);
    ASSERT_EQ(tut->state, Step5::ClickAbility);
    ASSERT_TRUE(tut->drillButtonInScene);
    EXPECT_EQ(AbilityController::AbilitiesEquipped[static_cast<size_t>(tut->drillSlot)], Drill());

    tut->ScreenClick();
    EXPECT_EQ(analytics->Count("FTE_AbilityUse"), 1);
    EXPECT_NE(Drill()->CurrentAbilityState(), Ability::AbilityState::Ready) << "the Drill was used";
    for (int i = 0; i < 120 && tut->state == Step5::WaitForAbilityComplete; ++i) RunFor(1);
    RunFor(0.6);
    ASSERT_EQ(tut->state, Step5::OpenStore);
    tut->ScreenClick();
    EXPECT_EQ(Screens().GetActiveScreenName(), ScreenNames::StoreScreen);
    RunFor(1.1);
    EXPECT_EQ(tut->state, Step5::WaitForStoreClose);
    Screens().BackToRoot();
    Frames(2);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE5_ability));
    RunFor(3.1);
    EXPECT_NE(Shown<FTETutorial_10>(), nullptr);
}

TEST_F(AbilityTutorialTest, AMenuWithoutTheDrillCompletesAtTheNextTap) {
    AbilityController::UnlockAbility(AbilityType::Drill);
    FTETutorial_5* tut = Start<FTETutorial_5>(TutorialType::FTE5_ability);
    ASSERT_NE(tut, nullptr);
    Frames(1);
    RunFor(1.1);
    tut->state = Step5::OpenAbilityInfo;
    tut->drillButton = nullptr;
    tut->ScreenClick();
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE5_ability));
}

} // namespace
