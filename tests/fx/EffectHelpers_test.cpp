// The template helpers on the manual clock: movers that act every frame (a bob, a scale that eases
// in, a clock's hands, a world-axis turn), a weighted clip choice that follows the Luck stat, a
// state that rolls an animator integer, and objects that fade and go, or hide once.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/ui/Canvas.h"
#include "fx/AnimationHelper.h"
#include "fx/LifetimeHelpers.h"
#include "fx/OverTimeMovers.h"
#include "state/StatController.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Puts each helper on a bare object, sets its public fields and steps the clock by known amounts,
// so that the expected values can be worked out by hand. Movers are read from their transforms,
// while the clip and state helpers are read from the player and animator beside them. Where chance
// is involved, the tests draw many times and check shares or the set of values seen.
class EffectHelpersTest : public tw::test::EngineTest {
protected:
    static GameObject* Make(const char* name = "Helper") { return GameObject::Create(name); }
};

TEST_F(EffectHelpersTest, TheEveryFrameMoversFollowTheGameClock) {
    auto* bob = Make("Bob")->AddComponent<Floating>();
    bob->transform()->set_position({1, 2, 0});
    // Called again by hand, because the position was set only after the component had been added.
    bob->Awake();  // it takes its start where the template put it
    auto* grow = Make("Grow")->AddComponent<ScaleOverTime>();
    grow->transform()->localScale = Vector3::Zero();
    grow->targetScale = Vector3::One();
    grow->speed = 2;
    auto* clock = Make("Clock")->AddComponent<ClockTickingEffect>();
    GameObject* minute = Make("Minute");
    clock->MinuteHand = minute->transform();
    clock->MinuteRate = 360;
    Frames(1, 1.0 / 30.0);
    // Speed 2 times a frame of 1/30 second closes 1/15 of the remaining gap. The next frame closes
    // 1/15 of the 14/15 still left, so the scale goes from 0.0667 to about 0.129.
    EXPECT_NEAR(grow->transform()->localScale.x, 1.0f / 15.0f, 1e-5f) << "a fifteenth of the gap at 30 frames a second";
    Frames(1, 1.0 / 30.0);
    EXPECT_NEAR(grow->transform()->localScale.x, 1.0f / 15.0f + (14.0f / 15.0f) / 15.0f, 1e-5f);

    // The two frames above already used 2/30 second, so this brings the clock to exactly 0.25.
    RunFor(0.25 - 2.0 / 30.0, 1.0 / 60.0);
    const float minuteZ = minute->transform()->localRotation.EulerAngles().z;
    // 360 degrees a second for 0.25 second is 90 clockwise, or -90. Adding 360 before the
    // remainder gives 270 whichever way the angle is reported.
    EXPECT_NEAR(std::fmod(minuteZ + 360.0f, 360.0f), 270.0f, 0.5f) << "a quarter turn clockwise in a quarter second";

    // The bob moves one radian a second, so a full cycle takes 2 pi seconds and a quarter about
    // 1.57. The 0.25 second already run is taken off below.
    const float quarter = 6.2831855f / 4;
    RunFor(quarter - 0.25, 1.0 / 60.0);
    EXPECT_NEAR(bob->transform()->position().y, 2.05f, 2e-3f) << "the top of the bob, a quarter cycle in";
    // Half a cycle from the top leads to the bottom: 0.05 under the start height of 2, after 0.05
    // above it.
    RunFor(2 * quarter, 1.0 / 60.0);
    EXPECT_NEAR(bob->transform()->position().y, 1.95f, 2e-3f);
    EXPECT_FLOAT_EQ(bob->transform()->position().x, 1.0f);
    EXPECT_LT(bob->currentAngle, 6.2831855f) << "the angle wraps at a full turn";
}

TEST_F(EffectHelpersTest, AWorldTurnIgnoresTheParentsTurnWhereAnOwnTurnFollowsIt) {
    GameObject* parent = Make("Parent");
    parent->transform()->localRotation = Quaternion::Euler(90, 0, 0);
    // Both turners hang under the same tilted parent and differ only in the reference they turn
    // about.
    auto turner = [&](bool world) {
        auto* r = GameObject::Create("Turner", parent->transform())->AddComponent<RotateOverTime>();
        r->rotatePerSecond = {0, 0, 90};
        r->useWorldReference = world;
        return r;
    };
    RotateOverTime* own = turner(false);
    RotateOverTime* world = turner(true);
    // A single frame of one whole second makes the turn exactly 90 degrees.
    Frames(1, 1.0);
    // The parent is turned about x, which leaves the x axis where it was, so whatever happens to
    // this vector comes from the turner alone.
    const Vector3 x{1, 0, 0};
    const Vector3 ownX = own->transform()->rotation().Rotate(x);
    const Vector3 worldX = world->transform()->rotation().Rotate(x);
    EXPECT_NEAR(worldX.y, 1.0f, 1e-4f) << "about the world's z: x turns to y";
    EXPECT_NEAR(ownX.z, 1.0f, 1e-4f) << "about its own z, which the parent turned to world z'";
}

TEST_F(EffectHelpersTest, AWeightedClipFollowsItsWeightsAndTheLuckStat) {
    GameObject* go = Make();
    auto* player = go->AddComponent<engine::Animation>();
    std::map<std::string, int> plays;
    for (const char* name : {"Common", "Rare"}) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        player->AddClip(clip, name);
    }
    auto* helper = go->AddComponent<AnimationHelper>();
    ASSERT_EQ(helper->animationRef.get(), player) << "the object's own player when none is set";
    // Asked before any entry exists, so the empty list is covered first.
    helper->PlayRandomAnimation();
    EXPECT_FALSE(player->isPlaying()) << "an empty list plays nothing";

    for (auto [name, weight] : {std::pair{"Common", 3}, std::pair{"Rare", 1}}) {
        WeightedAnimationClip c;
        c.BaseWeight = weight;
        // The player owns its clips; the entry only names one.
        c.AnimationClipObject = std::shared_ptr<engine::AnimationClip>(std::shared_ptr<engine::AnimationClip>{}, player->GetClip(name));
        helper->WeightedAnimationClips.push_back(c);
    }
    // A fixed seed makes the draws the same on every run, so the share below can't fail by chance
    // now and then.
    ResourceManager::rand.Seed(7);
    for (int i = 0; i < 4000; ++i) {
        helper->PlayRandomAnimation();
        plays[player->IsPlaying("Common") ? "Common" : "Rare"]++;
        // Stopped after each draw, so the next reading sees only the clip chosen next.
        player->Stop();
    }
    // Weights 3 and 1 give 3 / 4 = 0.75. Over 4000 draws the usual spread is about 0.007, so 0.03
    // leaves ample room.
    EXPECT_NEAR(plays["Common"] / 4000.0, 0.75, 0.03);
    EXPECT_EQ(helper->TotalWeight, 4);

    helper->WeightedAnimationClips[1].LuckWeight = 10;
    StatController::CalculatedStats[Stat::Luck] = 0.25f;
    helper->CalculateWeights();
    EXPECT_EQ(helper->WeightedAnimationClips[1].CalculatedWeight, 3) << "10 x 0.25 = 2.5, cut to 2, on top of 1";

    // The luck weight is cleared too, since 10 with a Luck of 0.25 would still leave the rare clip
    // a weight of 2.
    for (auto& c : helper->WeightedAnimationClips) c.BaseWeight = 0, c.LuckWeight = 0;
    helper->PlayRandomAnimation();
    EXPECT_FALSE(player->isPlaying()) << "all weights 0: nothing";
}

TEST_F(EffectHelpersTest, EnteringTheStateRollsTheIntegerWithinBothEnds) {
    GameObject* go = Make();
    auto* animator = go->AddComponent<engine::Animator>();
    animator->AddState({"Idle", 0, "", nullptr});
    // Fidget lasts 0.1 second and then falls back to Idle, so that it can be entered again and
    // again.
    animator->AddState({"Fidget", 0.1f, "Idle", nullptr});
    animator->AddTrigger("Fidget", "Fidget");
    auto* roll = go->AddComponent<AnimationStateHelper>();
    roll->StateName = "Fidget";
    roll->AnimationVariableString = "Variant";
    roll->MinAnimationValue = 1;
    roll->MaxAnimationValue = 3;
    Frames(1);
    EXPECT_EQ(animator->GetInteger("Variant"), 0) << "another state rolls nothing";
    std::map<int, int> seen;
    // With even rolls, the chance that 60 of them miss one of three values is below one in a
    // billion.
    for (int i = 0; i < 60; ++i) {
        animator->SetTrigger("Fidget");
        Frames(1);
        seen[animator->GetInteger("Variant")]++;
        // Longer than the 0.1 second state, so the next trigger enters it afresh.
        RunFor(0.2);
    }
    EXPECT_EQ(seen.size(), 3u);
    // The map is sorted: three different keys with 1 first and 3 last can only be 1, 2 and 3.
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 3);
}

TEST_F(EffectHelpersTest, AnObjectFadesAndGoesOnTimeOrHidesOnlyOnce) {
    GameObject* fading = Make("Fading");
    auto* group = fading->AddComponent<engine::CanvasGroup>();
    auto* destroy = fading->AddComponent<AutoDestroyObject>();
    destroy->SecondsBeforeDestroying = 2;
    destroy->FadeCanvasWithDelay = true;
    destroy->CGtoFade = group;
    // A handle turns empty when its object goes, so it can still be asked after the raw pointer is
    // no longer usable.
    engine::Handle<GameObject> fadingHandle = fading;

    GameObject* hiding = Make("Hiding");
    hiding->AddComponent<AutoDisableObject>()->SecondsDelayToDisable = 1;

    Frames(1);
    RunFor(1.05);
    EXPECT_FALSE(hiding->activeSelf());
    // Shown again a little after 1 second. A repeated delay would hide it about a second later,
    // well before the last check.
    hiding->SetActive(true);
    RunFor(0.9);
    // An assertion, because the group read next belongs to this object and would be gone with it.
    ASSERT_TRUE(fadingHandle);
    EXPECT_NEAR(group->alpha, 0.0f, 1e-3f) << "transparent 0.1 s before the end";
    RunFor(0.1);
    EXPECT_FALSE(fadingHandle) << "gone after 2 s";
    RunFor(2);
    EXPECT_TRUE(hiding->activeSelf()) << "shown again, it stays";
}

} // namespace
