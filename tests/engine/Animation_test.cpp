/*
 * Checks curves first, then the player that runs clips on objects. The curve tests evaluate keys,
 * tangents and wrapped times directly, with no frames. The player tests build clips whose events
 * write to a log, advance the manual clock in fixed steps and compare the log with the expected
 * order. Because the steps are exact fractions of the one-second clips, events fall right on frame
 * times, and the tests also settle what happens at those edges.
 */
#include "engine/Animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

TEST(AnimationCurveTest, KeysEvaluateExactlyAndPiecesFollowTheirTangents) {
    // A key is written as time, value, incoming tangent, outgoing tangent. The values are
    // deliberately uneven, and the comparison is exact: at a key's own time the stored value must
    // come back with no rounding from the interpolation.
    AnimationCurve curve({{0, 1.25f, 0, 3.7f}, {0.8f, -2.5f, -1.1f, 0.4f}, {2.0f, 7.0f, 9.0f, 0}});
    for (const Keyframe& k : curve.keys()) {
        SCOPED_TRACE(k.time);
        EXPECT_EQ(curve.Evaluate(k.time), k.value);
    }
    // Rises by 1 over 2 seconds, so half a second gives 0.25. The eased curve follows 3t² - 2t³:
    // at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 1);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    struct Case {
        const AnimationCurve* curve;
        float t, expected;
    } cases[] = {
        {&line, 0.5f, 0.25f}, {&line, 1.5f, 0.75f},
        {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f},  // smoothstep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-6f);
    }
    // An infinite tangent holds the value up to the next key.
    AnimationCurve step({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}});
    // Just before the next key the value is still 1, and at the key it jumps to 5 with nothing in
    // between. A curve with no keys gives 0.
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(AnimationCurveTest, WrapModesRunTimeBeyondTheKeys) {
    struct Case {
        WrapMode mode;
        float t, expected;
    } cases[] = {
        {WrapMode::ClampForever, 1.5f, 1}, {WrapMode::ClampForever, -0.25f, 0},
        {WrapMode::Loop, 1.5f, 0.5f}, {WrapMode::Loop, 3.25f, 0.25f}, {WrapMode::Loop, -0.25f, 0.75f},
        {WrapMode::PingPong, 1.25f, 0.75f}, {WrapMode::PingPong, 2.25f, 0.25f}, {WrapMode::PingPong, -0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " at " + std::to_string(c.t));
        // On this curve the value equals the time, so each expected number is simply the wrapped
        // time. For PingPong, 1.25 is a quarter of the way back and gives 0.75, while 2.25 is a
        // quarter into the next pass and gives 0.25.
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
        // Both are set because times before the first key use one mode and times after the last
        // key use the other; the cases contain both kinds.
        curve.preWrapMode = curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-6f);
    }
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndReplacesAKeyAtTheSameTime) {
    AnimationCurve curve;
    curve.AddKey(1, 10);
    curve.AddKey(0, 0);
    // Returns the key's index after sorting: 0.5 lands between 0 and 1, at index 1, although it
    // was added last.
    EXPECT_EQ(curve.AddKey(0.5f, 3), 1);
    curve.AddKey(1, 20);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[2].value, 20);
}

class AnimationTest : public tw::test::EngineTest {
protected:
    // A one-second clip with events at its start, middle and end.
    std::shared_ptr<AnimationClip> Clip(const char* name, Log& log, WrapMode mode = WrapMode::Once) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = 1;
        clip->wrapMode = mode;
        // Each event's call keeps a reference to the log and the bare pointer of the name, so both
        // must outlive the clip. The event's own word is copied into the call.
        for (auto [t, what] : {std::pair{0.0f, "start"}, {0.5f, "mid"}, {1.0f, "end"}})
            clip->AddEvent({t, what, [&log, name, w = std::string(what)] { log.push_back(std::string(name) + ":" + w); }});
        return clip;
    }
};

TEST_F(AnimationTest, EventsFireAsTheClipPassesThemAndTheEndOnceUnlessItLoops) {
    // Ten steps of 0.25 s reach 2.5 s. Loop gets through two passes and half of a third, with the
    // end and the new start both fired at each seam. PingPong turns at 1 s and 2 s, and the event
    // at each turning point fires once, not once per direction.
    struct Case {
        WrapMode mode;
        bool stillPlaying;
        Log expected;
    } cases[] = {
        {WrapMode::Once, false, {"C:start", "C:mid", "C:end"}},
        {WrapMode::ClampForever, true, {"C:start", "C:mid", "C:end"}},
        {WrapMode::Loop, true, {"C:start", "C:mid", "C:end", "C:start", "C:mid", "C:end", "C:start", "C:mid"}},
        {WrapMode::PingPong, true, {"C:start", "C:mid", "C:end", "C:mid", "C:start", "C:mid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Log log;
        auto* anim = GameObject::Create("Chest")->AddComponent<Animation>();
        anim->AddClip(Clip("C", log, c.mode), "C");
        ASSERT_TRUE(anim->Play("C"));
        Frames(10, 0.25);  // 2.5 s
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(anim->IsPlaying("C"), c.stillPlaying);
        // Removed before the log of this case goes out of scope, since the clip's events still
        // refer to it.
        Object::DestroyImmediate(anim->gameObject());
    }
}

TEST_F(AnimationTest, PlayingAClipStopsTheOthersAndTheDefaultPlaysWhenEnabled) {
    Log log;
    GameObject* go = GameObject::Create("Anvil");
    // Switched off while it is put together, so that the default clip is already in place when the
    // object becomes active. Enabling is what starts it.
    go->SetActive(false);
    auto* anim = go->AddComponent<Animation>();
    anim->clip = Clip("Intro", log);
    anim->AddClip(Clip("Pulse", log, WrapMode::Loop), "Pulse");
    std::vector<float> poses;
    anim->GetClip("Pulse")->sample = [&poses](GameObject*, float t) { poses.push_back(t); };
    go->SetActive(true);  // plays the default clip
    EXPECT_TRUE(anim->IsPlaying("Intro"));
    Frames(2, 0.25);
    EXPECT_EQ(log, (Log{"Intro:start", "Intro:mid"}));

    // An unknown name is refused, and the clip that is playing goes on.
    EXPECT_FALSE(anim->Play("Missing"));
    ASSERT_TRUE(anim->Play("Pulse"));
    EXPECT_FALSE(anim->IsPlaying("Intro"));
    (*anim)["Pulse"]->speed = 2;
    // At double speed a step of 0.25 s moves the clip by 0.5, and the step of 0.125 s below moves
    // it by 0.25 to reach 0.75.
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ((*anim)["Pulse"]->time, 0.5f);
    anim->Play("Pulse");  // already playing: no rewind
    Frames(1, 0.125);
    EXPECT_FLOAT_EQ((*anim)["Pulse"]->time, 0.75f);
    // Two frames but three poses: the first, at 0, is the clip's starting pose. A rewind by the
    // second Play would have shown up as another 0.
    EXPECT_EQ(poses, (std::vector<float>{0, 0.5f, 0.75f}));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(log, (Log{"Intro:start", "Intro:mid", "Pulse:start", "Pulse:mid"}));
}

// Records the messages sent to its object. The text is copied, because the view is only good for
// the duration of the call, and the component needs no update to be reached.
struct Receiver : Component {
    Log heard;
    void OnMessage(std::string_view m) override { heard.emplace_back(m); }
    bool WantsUpdate() const override { return false; }
};

TEST_F(AnimationTest, AnEventWithoutACallIsSentToTheObjectAndMayStopThePlayer) {
    GameObject* go = GameObject::Create("Potion");
    auto* receiver = go->AddComponent<Receiver>();
    auto* anim = go->AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Intro";
    clip->length = 1;
    // With no call attached, the event's name itself is sent to the object as a message.
    clip->AddEvent({0.5f, "IntroAnimationComplete", {}});
    // Shares its time with the event above and was added after it, so the message goes out first.
    // It then stops the player from inside the player's own event handling.
    clip->AddEvent({0.5f, "Stop", [anim] { anim->Stop(); }});
    clip->AddEvent({0.75f, "Late", {}});
    anim->clip = clip;
    anim->Play();
    // One second in all, enough to pass 0.75, so the absence of "Late" is due to the stop and not
    // to a lack of time.
    Frames(4, 0.25);
    EXPECT_EQ(receiver->heard, Log{"IntroAnimationComplete"});
    EXPECT_FALSE(anim->isPlaying());
}

} // namespace
