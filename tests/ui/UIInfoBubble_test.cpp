// Info bubbles: the fade cycle in game time, and one bubble of a group at a time.
#include "ui/UIInfoBubble.h"

#include <gtest/gtest.h>

#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class UIInfoBubbleTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tween::Init();
        controller = GameObject::Create("Bubbles")->AddComponent<UIInfoBubbleController>();
        first = Bubble("First");
        second = Bubble("Second");
    }
    static UIInfoBubble* Bubble(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        auto* group = go->AddComponent<CanvasGroup>();
        group->alpha = 0;
        auto* bubble = go->AddComponent<UIInfoBubble>();
        bubble->rootCG = group;
        return bubble;
    }
    UIInfoBubbleController* controller = nullptr;
    UIInfoBubble *first = nullptr, *second = nullptr;
};

} // namespace

TEST_F(UIInfoBubbleTest, ATapWhileFadingInRestartsTheCycleAndAShownOneCloses) {
    controller->ToggleBubble(first);
    RunFor(0.2, 0.02);
    ASSERT_GT(first->Alpha(), 0);
    ASSERT_LT(first->Alpha(), 1);
    controller->ToggleBubble(first);  // still fading in: opens again, the 2 s start over
    RunFor(1.9, 0.02);
    EXPECT_FLOAT_EQ(first->Alpha(), 1) << "2.1 s after the first tap, 1.9 s into the new hold";
    RunFor(0.3, 0.02);
    EXPECT_LT(first->Alpha(), 1) << "fading out after its own 2 s";
    RunFor(0.8, 0.02);
    EXPECT_FLOAT_EQ(first->Alpha(), 0);

    controller->ToggleBubble(first);
    RunFor(0.5, 0.02);
    ASSERT_FLOAT_EQ(first->Alpha(), 1);
    controller->ToggleBubble(first);  // fully shown: closes in 0.1 s
    RunFor(0.12, 0.02);
    EXPECT_FLOAT_EQ(first->Alpha(), 0);
}

TEST_F(UIInfoBubbleTest, ASecondBubbleClosesTheFirstWhichKeepsNoPendingFadeOut) {
    controller->SetBubbleActive(first);
    RunFor(0.5, 0.02);
    controller->SetBubbleActive(second);
    EXPECT_FALSE(first->HoldPending()) << "closed early: its hold stopped";
    EXPECT_TRUE(second->HoldPending());
    RunFor(0.12, 0.02);
    EXPECT_FLOAT_EQ(first->Alpha(), 0);
    EXPECT_GT(second->Alpha(), 0);
    EXPECT_EQ(controller->CurrentBubble, second);
    // The first's old hold would have ended at 2 s and faded it again: nothing moves it.
    RunFor(2.0, 0.02);
    EXPECT_FLOAT_EQ(first->Alpha(), 0);
    EXPECT_FALSE(Tween::IsTweening(first->gameObject()));
}
