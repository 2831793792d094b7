// The mission tracker (progress text and bar, complete colours, the owner called back on every
// redraw of a complete mission, the reward count) and the goal-complete modal (the first badge
// grey, the next goal hidden without a further badge mission, gone by itself after 7 s).
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "progression/GoalDataSO.h"
#include "progression/MissionController.h"
#include "progression/RecordsController.h"
#include "progression/UIGoalCompleteModal.h"
#include "progression/UIMissionTracker.h"
#include "ui/ScreenFixture.h"

namespace {

using namespace engine;

// Registers two small goal definitions, binds missions made from them to a hand-built tracker or
// to the modal, and moves the lifetime block record to drive them. A record change reaches the
// tracker at once through MissionController, provided the mission was added to its list. The modal
// instead runs on time, so its tests step frames between checks.
class GoalCompleteTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto so = std::make_shared<TunnelwightGoalDataSO>();
        // Two goals that differ only in reward: both need 10 broken blocks, but Free pays nothing.
        for (auto [id, reward] : {std::pair{"Ten", 5}, {"Free", 0}}) {
            TunnelwightGoalData d;
            d.goalId = id;
            d._recordType = Record::LifetimeBlocksBroken;
            d._localizationKey = "BREAK_BLOCKS";
            // Progress is then the record's own value and not the rise since the mission was made,
            // so a record of 7 reads as 7 / 10.
            d.progressShouldAccumulate = false;
            GoalDifficultyData v;
            v._amountRequired = 10;
            v._rewardAmount = reward;
            d.goalVariations = {v};
            so->goalData.push_back(d);
        }
        // The asset must be registered before Instance() first looks for it, and the controller is
        // created only once the definitions are there.
        Resources::Register(GoalDataSO::AssetPath(), so);
        ASSERT_NE(GoalDataSO::Instance(), nullptr);
        MissionController::GenerateInstance();
        UIGoalCompleteModal::RegisterTemplate();
    }
    // Wires the tracker's fields by hand to child objects. Each call makes a separate tracker, so
    // a test can bind a fresh one to a mission already in progress.
    UIMissionTracker* Tracker() {
        GameObject* go = CreateUIObject("Tracker", manager->transform());
        auto* t = go->AddComponent<UIMissionTracker>();
        auto text = [go](const char* name) {
            GameObject* c = CreateUIObject(name, go->transform());
            return c->AddComponent<Text>();
        };
        t->progressText = text("Progress");
        t->quantityText = text("Quantity");
        // A marker text: if it is still there after binding, the tracker did not write the count.
        t->quantityText->text = "as designed";
        GameObject* bar = CreateUIObject("Bar", go->transform());
        t->progressBarImage = bar->AddComponent<Image>();
        GameObject* mark = CreateUIObject("Check", go->transform());
        t->checkMarkIcon = mark->AddComponent<Image>();
        return t;
    }
    int completions = 0;
    // Keyed by fixture and number, so adding the same callback again does not make it fire twice.
    Action Counter() { return Action::Keyed(this, 0, [this] { ++completions; }); }
};

TEST_F(GoalCompleteTest, TheTrackerDrawsProgressAndCallsItsOwnerBackWhenComplete) {
    auto goal = std::make_shared<MissionGoal>("Ten", 0, MissionGoalSource::EventGoal, SpecialEvent::None);
    // Without this the controller would not move the mission when the record changes.
    MissionController::AddGoal(goal);
    UIMissionTracker* t = Tracker();
    t->UpdateMission(goal, Counter());
    t->UpdateMission(goal, Counter());  // held once
    EXPECT_EQ(t->quantityText->text, "x5");
    RecordsController::SetRecord(Record::LifetimeBlocksBroken, 7.0);
    EXPECT_EQ(t->progressText->text, "7 / 10");
    EXPECT_FLOAT_EQ(t->progressBarImage->fillAmount, 0.7f);
    EXPECT_EQ(t->progressBarImage->color, t->defaultProgressBarColor);
    EXPECT_EQ(t->checkMarkIcon->color, t->defaultCheckMarkColor);
    EXPECT_FALSE(t->isComplete);
    EXPECT_EQ(completions, 0);

    RecordsController::SetRecord(Record::LifetimeBlocksBroken, 10.0);
    EXPECT_EQ(t->progressText->text, "10 / 10");
    EXPECT_EQ(t->progressBarImage->color, t->completeProgressBarColor);
    EXPECT_EQ(t->checkMarkIcon->color, t->completeCheckMarkColor);
    EXPECT_TRUE(t->isComplete);
    // The redraw at 7 made no call and the one at 10 made exactly one, although the callback was
    // passed twice.
    EXPECT_EQ(completions, 1);

    // Bound again while complete: two redraws, two calls.
    completions = 0;
    Tracker()->UpdateMission(goal, Counter());
    EXPECT_EQ(completions, 2);
}

TEST_F(GoalCompleteTest, ANoughtRewardLeavesTheCountAsItWas) {
    // Not added to the controller, because only the drawing at binding time is looked at.
    auto goal = std::make_shared<MissionGoal>("Free", 0, MissionGoalSource::EventGoal, SpecialEvent::None);
    UIMissionTracker* t = Tracker();
    t->UpdateMission(goal, Counter());
    EXPECT_EQ(t->quantityText->text, "as designed");
    EXPECT_EQ(t->progressText->text, "0 / 10");
}

TEST_F(GoalCompleteTest, TheModalShowsTheFirstBadgeGreyHidesAMissingNextGoalAndLeavesBySelf) {
    EventController::ACTIVE_SEASON = SpecialEvent::Winter;
    auto done = std::make_shared<MissionGoal>("Ten", 0, MissionGoalSource::EventBadge, SpecialEvent::Winter);
    // The finished mission is passed directly and never joins the controller's list, so the search
    // for a next badge mission finds nothing.
    UIGoalCompleteModal::CreateModal(done);
    Frames(1);
    auto* modal = Object::FindObjectOfType<UIGoalCompleteModal>();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->TrophyImg->sprite, UIGoalCompleteModal::BadgeIconPath(SpecialEvent::Winter, 0));
    EXPECT_NE(modal->TrophyImg->color, Color::White()) << "no badge reached yet";
    EXPECT_EQ(modal->PrevGoalLoc->Term(), "GOALS/TITLE_BREAK_BLOCKS");
    // The number comes from the variation's required amount and is filled into the localized title
    // as a parameter.
    EXPECT_EQ(modal->PrevGoalParam->Parameters().at("NUM"), "10");
    EXPECT_FALSE(modal->NextGoalLoc->gameObject()->activeSelf()) << "no further badge mission";
    EXPECT_EQ(modal->FullModal->alpha, 0);

    // Long enough for the fade from 0 to finish, with the modal still well inside its life.
    RunFor(1.6);
    EXPECT_FLOAT_EQ(modal->FullModal->alpha, 1);
    RunFor(0.5);
    EXPECT_GT(modal->TitleText->fontSize, 30) << "the pulse";
    // 1.6 + 0.5 + 5.2 = 7.3 s since the modal opened, just beyond its lifetime.
    RunFor(5.2);
    EXPECT_EQ(Object::FindObjectOfType<UIGoalCompleteModal>(), nullptr) << "gone about 7 s after opening";
}

TEST_F(GoalCompleteTest, TheNextBadgeGoalIsTheFirstBadgeMissionInTheList) {
    EventController::ACTIVE_SEASON = SpecialEvent::Winter;
    // Comes first in the list but has the EventGoal source, so the search passes over it and takes
    // the EventBadge mission behind it.
    MissionController::AddGoal(std::make_shared<MissionGoal>("Free", 0, MissionGoalSource::EventGoal, SpecialEvent::Winter));
    MissionController::AddGoal(std::make_shared<MissionGoal>("Ten", 0, MissionGoalSource::EventBadge, SpecialEvent::Winter));
    UIGoalCompleteModal::CreateModal(std::make_shared<MissionGoal>("Free", 0, MissionGoalSource::EventBadge, SpecialEvent::Winter));
    Frames(1);
    auto* modal = Object::FindObjectOfType<UIGoalCompleteModal>();
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(modal->NextGoalLoc->gameObject()->activeSelf());
    EXPECT_EQ(modal->NextGoalLoc->Term(), "GOALS/TITLE_BREAK_BLOCKS");
}

} // namespace
