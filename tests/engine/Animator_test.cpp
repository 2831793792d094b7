/*
 * Drives small state machines through triggers and timed states, and checks the state, the hooks
 * and the poses after exact clock steps. A trigger only marks a change, which the next update
 * takes; that update shows the new state at time zero, and later ones advance it. The second test
 * applies this to the ready-made screen animation, reading the group's opacity and the rect's
 * position as it fades and slides.
 */
#include "engine/Animator.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AnimatorTest : public tw::test::EngineTest {};

TEST_F(AnimatorTest, TriggersStatesDurationsAndHooks) {
    GameObject* go = GameObject::Create("Door");
    auto* anim = go->AddComponent<Animator>();
    std::vector<float> opening;
    // Written as name, duration, following state and pose call. The first state added is the one
    // the animator starts in, and a state with no duration and no follower stays until a trigger
    // moves it.
    anim->AddState({"Closed", 0, "", nullptr});
    anim->AddState({"Opening", 1.0f, "Open", [&](float t) { opening.push_back(t); }});
    anim->AddState({"Open", 0, "", nullptr});
    anim->AddTrigger("Knock", "Opening");
    std::vector<std::string> log;
    anim->onStateEnter.Add(Delegate<void(const std::string&)>::Anonymous([&](const std::string& s) { log.push_back("+" + s); }));
    anim->onStateExit.Add(Delegate<void(const std::string&)>::Anonymous([&](const std::string& s) { log.push_back("-" + s); }));

    EXPECT_EQ(anim->currentStateName(), "Closed");
    anim->SetTrigger("Knock");
    EXPECT_EQ(anim->currentStateName(), "Closed");  // taken at the next update
    Frames(1, 0.25);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Opening"));
    Frames(2, 0.25);
    // Three frames have run but only two count: the first took the trigger and entered the state
    // at 0, so 0.5 of 1 second has passed.
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    Frames(2, 0.25);
    EXPECT_EQ(anim->currentStateName(), "Open");
    EXPECT_EQ(log, (std::vector<std::string>{"-Closed", "+Opening", "-Opening", "+Open"}));
    // The pose call receives the full 1 before the state is left, so the door does not stop just
    // short of open.
    EXPECT_FLOAT_EQ(opening.back(), 1.0f);

    // A reset trigger is not taken; becoming active again starts over.
    anim->SetTrigger("Knock");
    anim->ResetTrigger("Knock");
    Frames(1);
    EXPECT_EQ(anim->currentStateName(), "Open");
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(anim->currentStateName(), "Closed");
}

TEST_F(AnimatorTest, ScreenAnimationFadesAndSlides) {
    GameObject* go = CreateUIObject("Screen", nullptr);
    RectOf(go)->anchoredPosition = {0, 100};
    auto* anim = Animator::AddScreenAnimation(go, 0.5f, 40);
    auto* group = go->GetComponent<CanvasGroup>();
    anim->SetTrigger("Intro");
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // The slide starts 40 below the screen's resting place, 100 - 40 = 60, with the group fully
    // transparent.
    EXPECT_FLOAT_EQ(RectOf(go)->anchoredPosition.y, 60);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    Frames(2, 0.25);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(RectOf(go)->anchoredPosition.y, 100);
    // Someone moves the screen: the slide keeps the new place.
    RectOf(go)->anchoredPosition.y = 300;
    anim->SetTrigger("Outro");
    // One frame takes the trigger and two of 0.25 s fill the half second. The slide ends at 300 -
    // 40 = 260; had it remembered the old place, it would have ended at 60.
    Frames(3, 0.25);
    EXPECT_EQ(anim->currentStateName(), "IdleOutro");
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(RectOf(go)->anchoredPosition.y, 260);
}

} // namespace
