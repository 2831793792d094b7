/*
 * Checks the tween engine by starting tweens, running frames of known length and reading the
 * values they have written. Tweens live in one fixed pool of slots shared by the whole process,
 * and a start returns a descriptor for chained settings whose id later serves for lookup and
 * cancelling. Tests that resize the pool therefore call Init again at their end. A tween may be
 * bound to a game object and then ends with it. Steps of 0.25 s are common here because they are
 * exact in binary, which makes halfway values predictable.
 */
#include "engine/Tween.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public tw::test::EngineTest {};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOne) {
    // Walks the enum by number, so an ease added after InOutBounce is not covered until this bound
    // is moved.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-4);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-4);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);       // backs off first
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.2f), 1);   // overshoots
}

TEST_F(TweenTest, ValueTweenStepsAndCompletesOnce) {
    std::vector<float> seen;
    int completed = 0;
    int id = Tween::Value(nullptr, 10, 20, 1.0f)
                 .setOnUpdate([&](float v) { seen.push_back(v); })
                 .setOnComplete([&] { ++completed; })
                 .id();
    EXPECT_TRUE(Tween::IsTweening(id));
    RunFor(0.5, 0.25);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[1], 15);
    RunFor(1.0, 0.25);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(seen.back(), 20);
    // The second run has four frames, but the tween needs just two of them. The values are 12.5,
    // 15, 17.5 and 20, with no update after the end.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FALSE(Tween::IsTweening(id));
    EXPECT_EQ(Tween::RunningCount(), 0);
}

TEST_F(TweenTest, IgnoringTheTimeScaleRunsOnRealSeconds) {
    Time::timeScale = 0.1f;
    bool realDone = false, scaledDone = false;
    Tween::Value(nullptr, 0, 1, 1.0f).setIgnoreTimeScale(true).setOnComplete([&] { realDone = true; });
    Tween::Value(nullptr, 0, 1, 1.0f).setOnComplete([&] { scaledDone = true; });
    RunFor(0.95);
    EXPECT_FALSE(realDone);
    RunFor(0.05);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    // Ten real seconds have now passed, which at a scale of 0.1 is the one scaled second that the
    // second tween needs.
    RunFor(9.0);
    EXPECT_TRUE(scaledDone);
}

TEST_F(TweenTest, DelayedAlphaReadsItsStartWhenItStarts) {
    GameObject* go = CreateUIObject("Panel", nullptr);
    auto* group = go->AddComponent<CanvasGroup>();
    Tween::Alpha(go, 1.0f, 1.0f).setDelay(1.0f);
    group->alpha = 0.2f;  // changed during the delay
    RunFor(1.0, 0.25);
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
    RunFor(0.5, 0.25);
    // Halfway from 0.2 to 1 is 0.6. Had the start been read when the tween was created, the change
    // made during the delay would be lost.
    EXPECT_FLOAT_EQ(group->alpha, 0.6f);
    RunFor(0.5, 0.25);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    // Without a group the graphics' alpha is tweened.
    GameObject* pic = CreateUIObject("Pic", nullptr);
    auto* img = pic->AddComponent<Image>();
    Tween::Alpha(pic, 0.0f, 0.5f);
    RunFor(0.5, 0.25);
    EXPECT_FLOAT_EQ(img->color.a, 0.0f);
}

TEST_F(TweenTest, MovesScalesRotatesAndColours) {
    GameObject* ui = CreateUIObject("Ui", nullptr);
    GameObject* plain = GameObject::Create("Plain");
    auto* img = ui->AddComponent<Image>();
    Tween::Move(ui, {100, 50, 0}, 1.0f);
    Tween::Move(plain, {0, 10, 0}, 1.0f).setEase(Ease::OutQuad);
    Tween::Scale(ui, {2, 2, 2}, 1.0f);
    Tween::RotateZ(plain, 90, 1.0f);
    Tween::ColorTo(ui, Color::Red(), 1.0f);
    Vector3 lastVector;
    Tween::Value(nullptr, Vector3{0, 0, 0}, Vector3{1, 2, 3}, 1.0f).setOnUpdateVector([&](Vector3 v) { lastVector = v; });
    RunFor(0.5, 0.25);
    // An object with a rect is moved by its anchored position, a plain one by its world position.
    // The plain one is at 7.5 and not 5 because OutQuad has covered three quarters of the way at
    // half time.
    EXPECT_EQ(RectOf(ui)->anchoredPosition, Vector2(50, 25));
    EXPECT_FLOAT_EQ(plain->transform()->position().y, 7.5f);
    RunFor(0.5, 0.25);
    EXPECT_EQ(RectOf(ui)->anchoredPosition, Vector2(100, 50));
    EXPECT_EQ(ui->transform()->localScale, Vector3(2, 2, 2));
    EXPECT_NEAR(plain->transform()->localRotation.EulerAngles().z, 90, 1e-3);
    EXPECT_EQ(img->color, Color::Red());
    EXPECT_EQ(lastVector, Vector3(1, 2, 3));
}

TEST_F(TweenTest, RotatingAroundAnAxisAddsToTheRotationItStartsFrom) {
    GameObject* spun = GameObject::Create("Spun");
    spun->transform()->localRotation = Quaternion::Euler(0, 0, 90);
    float turned = 0;
    // The axis has length 2 on purpose: its length must not affect the angle, which is 360 halfway
    // through.
    Tween::RotateAround(spun, {0, 2, 0}, 720, 1.0f).setOnUpdate([&](float v) { turned = v; });
    RunFor(0.5, 0.25);
    EXPECT_FLOAT_EQ(turned, 360.0f);
    RunFor(0.125, 0.125);  // a quarter turn further: the local y axis, now the world's -x, is the axis
    // The start rotation points the object's x axis along world y. A quarter turn about world -x
    // then carries it to -z, which is the expected vector.
    const Vector3 x = spun->transform()->localRotation.Rotate({1, 0, 0});
    EXPECT_NEAR(x.x, 0, 1e-4);
    EXPECT_NEAR(x.y, 0, 1e-4);
    EXPECT_NEAR(x.z, -1, 1e-4);
    RunFor(0.375, 0.125);
    const Vector3 back = spun->transform()->localRotation.EulerAngles();
    EXPECT_NEAR(back.z, 90, 1e-2) << "two whole turns end where they began";
}

TEST_F(TweenTest, CancelStaleIdsAndBoundObjects) {
    int completed = 0;
    int a = Tween::Value(nullptr, 0, 1, 1.0f).setOnComplete([&] { ++completed; }).id();
    Tween::Cancel(a);
    EXPECT_FALSE(Tween::IsTweening(a));
    // The freed slot is reused under a new id; the old id no longer reaches it.
    int b = Tween::Value(nullptr, 0, 1, 1.0f).setOnComplete([&] { ++completed; }).id();
    EXPECT_NE(a, b);
    Tween::Cancel(a);
    EXPECT_TRUE(Tween::IsTweening(b));
    // With true the tween's completion callback runs on cancelling. The plain Cancel above did not
    // run it, so the count is 1.
    Tween::Cancel(b, true);
    EXPECT_EQ(completed, 1);

    GameObject* go = GameObject::Create("Owner");
    Tween::Value(go, 0, 1, 1.0f).setOnComplete([&] { ++completed; });
    Tween::Scale(go, {2, 2, 2}, 1.0f);
    EXPECT_TRUE(Tween::IsTweening(go));
    Frames(2);
    Object::Destroy(go);
    RunFor(2.0);
    // Destroying the owner ends its tweens without calling their completion, so the count stays at
    // 1.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::RunningCount(), 0);
}

TEST_F(TweenTest, PingPongGoesThereAndBack) {
    float value = -1;
    bool done = false;
    // One ping-pong loop is the way out and the way back, each taking the full second. Completion
    // therefore comes after two seconds, not at the far end.
    Tween::Value(nullptr, 0, 10, 1.0f).setLoopPingPong(1).setOnUpdate([&](float v) { value = v; }).setOnComplete([&] { done = true; });
    RunFor(1.0, 0.25);
    EXPECT_FLOAT_EQ(value, 10);
    RunFor(0.5, 0.25);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FALSE(done);
    RunFor(0.5, 0.25);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, FullPoolRefusesWithAnError) {
    EXPECT_EQ(Tween::Capacity(), 3000);
    Tween::Init(2);
    Tween::Value(nullptr, 0, 1, 1);
    Tween::Value(nullptr, 0, 1, 1);
    // A refused start still returns a usable descriptor, so chained setters need no check; the id
    // of -1 is what tells the caller.
    TweenDescr& none = Tween::Value(nullptr, 0, 1, 1).setEase(Ease::InQuad);
    EXPECT_EQ(none.id(), -1);
    EXPECT_TRUE(Debug::Contains("no room"));
    EXPECT_EQ(Tween::RunningCount(), 2);
    Tween::Init();
}

TEST_F(TweenTest, FreedSlotsAreReusedLowestFirstAndTweensStepInSlotOrder) {
    Tween::Init(4);
    std::vector<int> ids, order;
    for (int i = 0; i < 4; ++i)
        ids.push_back(Tween::Value(nullptr, 0, 1, 10).setOnUpdate([&order, i](float) { order.push_back(i); }).id());
    // Slot 2 is freed before slot 0, so reusing slots in the order they were freed would give the
    // first new tween slot 2 and fail below.
    Tween::Cancel(ids[2]);
    Tween::Cancel(ids[0]);
    Tween::Cancel(ids[0]);  // stale: frees nothing twice
    const int a = Tween::Value(nullptr, 0, 1, 10).setOnUpdate([&order](float) { order.push_back(10); }).id();
    const int b = Tween::Value(nullptr, 0, 1, 10).setOnUpdate([&order](float) { order.push_back(12); }).id();
    // The low 12 bits of an id are the slot number. The whole ids differ between uses of a slot,
    // which is how a stale one is recognised.
    EXPECT_EQ(a & 0xFFF, ids[0] & 0xFFF);
    EXPECT_EQ(b & 0xFFF, ids[2] & 0xFFF);
    // Would also catch the repeated cancel above having freed slot 0 twice, as there would then
    // seem to be room.
    EXPECT_EQ(Tween::Value(nullptr, 0, 1, 1).id(), -1) << "the pool is full again";
    Tween::Cancel(ids[2]);  // a stale id leaves the slot's new tween alone
    EXPECT_TRUE(Tween::IsTweening(b));
    Frames(1);
    // Follows the slots and not the order of creation: the two newest tweens run first and third.
    EXPECT_EQ(order, (std::vector<int>{10, 1, 12, 3}));
    Tween::Init();
}

TEST_F(TweenTest, TheStepAndTheSearchesReachTheHighestSlotInUse) {
    Tween::Init(8);
    GameObject* go = GameObject::Create("Top");
    std::vector<int> ids;
    int steps = 0;
    for (int i = 0; i < 3; ++i) ids.push_back(Tween::Value(nullptr, 0, 1, 10).id());
    const int top = Tween::Value(go, 0, 1, 0.05f).setOnUpdate([&steps](float) { ++steps; }).id();
    // One tween is left but it sits in slot 3, so a step that visited as many slots as there are
    // running tweens would miss it.
    for (int id : ids) Tween::Cancel(id);  // only the highest slot is left
    Frames(1);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(Tween::IsTweening(go));
    Frames(5);
    EXPECT_FALSE(Tween::IsTweening(top)) << "finished";
    // The pool is empty again: a new tween takes the lowest slot and steps like any other.
    const int again = Tween::Value(go, 0, 1, 10).setOnUpdate([&steps](float) { ++steps; }).id();
    EXPECT_EQ(again & 0xFFF, ids[0] & 0xFFF);
    const int before = steps;
    Frames(1);
    EXPECT_EQ(steps, before + 1);
    Tween::Cancel(go);
    EXPECT_FALSE(Tween::IsTweening(again));
    Tween::Init();
}

// A tweenable rectangle moves, resizes and fades; the tweens keep it alive when its drawer lets
// go, and one bound to an owner ends with the owner.
TEST_F(TweenTest, RectanglesMoveResizeAndFade) {
    auto r = std::make_shared<TweenRect>(TweenRect{{10, 20, 1, 1}, 0});
    // The three tweens write different parts of one rectangle, so they can run side by side
    // without undoing each other.
    Tween::Move(nullptr, r, {110, 20}, 1.0f);
    Tween::Scale(nullptr, r, {51, 21}, 1.0f).setEase(Ease::OutQuad);
    float lastAlpha = -1;
    int faded = 0;
    Tween::Alpha(nullptr, r, 1, 0.5f).setDelay(0.5f).setOnUpdate([&](float a) { lastAlpha = a; }).setOnComplete([&] {
        ++faded;
    });
    RunFor(0.5, 0.25);
    EXPECT_FLOAT_EQ(r->rect.x, 60);
    EXPECT_FLOAT_EQ(r->rect.y, 20);
    // OutQuad is at 0.75 halfway, so the width is 1 + 50 * 0.75 = 38.5, while the linear move
    // stands at 10 + 100 * 0.5 = 60.
    EXPECT_FLOAT_EQ(r->rect.width, 1 + 50 * 0.75f);
    EXPECT_FLOAT_EQ(r->alpha, 0);  // still waiting for its delay
    RunFor(0.75, 0.25);
    EXPECT_EQ(r->rect, Rect(110, 20, 51, 21));
    EXPECT_FLOAT_EQ(r->alpha, 1);
    EXPECT_FLOAT_EQ(lastAlpha, 1);
    EXPECT_EQ(faded, 1);

    // The drawer lets go mid-flight: the tween keeps the rectangle until it ends.
    auto dropped = std::make_shared<TweenRect>();
    // A weak pointer watches the rectangle without keeping it alive, so after the reset the tween
    // holds the last strong reference.
    const std::weak_ptr<TweenRect> watch = dropped;
    Tween::Move(nullptr, dropped, {100, 0}, 0.5f);
    dropped.reset();
    Frames(10);
    ASSERT_FALSE(watch.expired());
    EXPECT_GT(watch.lock()->rect.x, 0);
    Frames(30);
    EXPECT_TRUE(watch.expired());

    GameObject* owner = GameObject::Create("Owner");
    auto bound = std::make_shared<TweenRect>();
    const int id = Tween::Move(owner, bound, {100, 100}, 1.0f).id();
    EXPECT_TRUE(Tween::IsTweening(owner));
    Object::Destroy(owner);
    Frames(2);
    EXPECT_FALSE(Tween::IsTweening(id));
    // The tween stops where it was when its owner goes; it does not jump to its target.
    EXPECT_LT(bound->rect.x, 100);
    EXPECT_EQ(Tween::Move(nullptr, nullptr, {1, 1}, 1.0f).id(), -1);  // nothing to move
}

} // namespace
