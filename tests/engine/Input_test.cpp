/*
 * These tests feed raw key, pointer and sensor events into the static Input class and read back
 * what a game would poll in each frame. BeginFrame opens a frame: it ends the edges of the one
 * before and lets held-back events in, and the feeding calls and queries that follow belong to
 * that frame. Input's state is shared by the whole process, so the fixture clears it around each
 * test. MouseEdges, KeyEdges and ExpectEdges fold the three queries on a button or key into one
 * comparison.
 */
#include "engine/Device.h"
#include "engine/Input.h"

#include <gtest/gtest.h>

using engine::Input;
using engine::KeyCode;
using engine::PointerEvent;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Resets on both sides: before, so a test does not depend on what ran earlier, and after, so a key
// left down or a fed sensor reading does not leak into later tests.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::ResetForTests(); }
    void TearDown() override { Input::ResetForTests(); }
};

// The answers for one button or key at one moment. They can overlap: the frame of a press has down
// and held both true, while a release frame has up alone.
struct Edges {
    bool down, held, up;
};

Edges MouseEdges(int button = 0) {
    return {Input::GetMouseButtonDown(button), Input::GetMouseButton(button), Input::GetMouseButtonUp(button)};
}
Edges KeyEdges(KeyCode key) { return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)}; }

// The fields are checked with EXPECT, so one mismatch does not hide the others. The frame is a
// label for the message and is not compared with Input::FrameNumber().
void ExpectEdges(Edges got, Edges want, int frame) {
    EXPECT_EQ(got.down, want.down) << "down, frame " << frame;
    EXPECT_EQ(got.held, want.held) << "held, frame " << frame;
    EXPECT_EQ(got.up, want.up) << "up, frame " << frame;
}

} // namespace

TEST_F(InputTest, KeyEdgesLastOneFrameAndRepeatsAreIgnored) {
    Input::BeginFrame();
    Input::KeyDown(KeyCode::Escape);
    Input::KeyDown(KeyCode::Escape);  // auto-repeat
    ExpectEdges(KeyEdges(KeyCode::Escape), {true, true, false}, 1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Input::BeginFrame();
    ExpectEdges(KeyEdges(KeyCode::Escape), {false, true, false}, 2);
    // This key went down in an earlier frame, so its release shows at once, within the same frame
    // 2 that has just reported it held.
    Input::KeyUp(KeyCode::Escape);
    ExpectEdges(KeyEdges(KeyCode::Escape), {false, false, true}, 2);
    Input::BeginFrame();
    ExpectEdges(KeyEdges(KeyCode::Escape), {false, false, false}, 3);
    Input::KeyUp(KeyCode::Escape);  // stray release
    ExpectEdges(KeyEdges(KeyCode::Escape), {false, false, false}, 3);
}

// A quick click whose press and release land in one frame must still be seen as a press held for
// a frame and then a release, or taps would be lost whenever a frame runs long.
TEST_F(InputTest, PressAndReleaseInOneFrameAreSpreadOverTwoFrames) {
    Input::BeginFrame();
    Input::PointerDown(10, 20);
    Input::PointerUp(12, 20);
    Input::KeyDown(KeyCode::Space);
    Input::KeyUp(KeyCode::Space);
    ExpectEdges(MouseEdges(), {true, true, false}, 1);
    ExpectEdges(KeyEdges(KeyCode::Space), {true, true, false}, 1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // The held-back releases take effect here without a new event. The touch stays listed for this
    // frame, at the position of the release (12, 20) and not of the press.
    Input::BeginFrame();
    ExpectEdges(MouseEdges(), {false, false, true}, 2);
    ExpectEdges(KeyEdges(KeyCode::Space), {false, false, true}, 2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 20));

    Input::BeginFrame();
    ExpectEdges(MouseEdges(), {false, false, false}, 3);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseIsTouchZeroThroughItsPhases) {
    Input::BeginFrame();
    Input::PointerMove(5, 5);  // hover: no touch
    EXPECT_EQ(Input::touchCount(), 0);
    Input::PointerDown(100, 200);
    Input::PointerMove(110, 200);  // a move in the frame of the press keeps Began
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::Zero());
    Input::PointerMove(130, 190);
    Input::PointerMove(140, 180);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(140, 180));
    // The delta runs from where the pointer stood when the frame began, not from the last move:
    // 140 - 110 = 30 and 180 - 200 = -20 over both moves.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -20));
    EXPECT_EQ(Input::mousePosition().x, 140);
    EXPECT_EQ(Input::mousePosition().y, 180);

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // The press is from an earlier frame, so this release is not held back: the phase is Ended at
    // once, and the release's own travel counts, 150 - 140 = 10.
    Input::PointerUp(150, 180);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));

    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    Input::PointerMove(160, 180);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);  // out of range: empty, not a crash
}

TEST_F(InputTest, OtherButtonsAreNotTouches) {
    Input::BeginFrame();
    // The third argument is the button. Button 1 gets its edges but makes no touch, so touchCount
    // stays 0.
    Input::PointerDown(1, 1, 1);
    ExpectEdges(MouseEdges(1), {true, true, false}, 1);
    ExpectEdges(MouseEdges(0), {false, false, false}, 1);
    EXPECT_EQ(Input::touchCount(), 0);
    // A button number that was not pressed, even a negative one, simply reads as not held.
    EXPECT_FALSE(Input::GetMouseButton(3));
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST_F(InputTest, PointerEventsAreKeptPerFrameInOrder) {
    Input::BeginFrame();
    Input::PointerDown(1, 2);
    Input::PointerMove(3, 4);
    Input::PointerUp(3, 4);  // held back to the next frame
    const auto& first = Input::PointerEvents();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(first[0].position, Vector2(1, 2));
    EXPECT_EQ(first[1].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(first[1].frame, Input::FrameNumber());

    // The move after the held-back release waits behind it, so the order survives.
    Input::PointerMove(9, 9);
    EXPECT_EQ(Input::PointerEvents().size(), 2u);
    Input::BeginFrame();
    const auto& second = Input::PointerEvents();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].kind, PointerEvent::Kind::Up);
    EXPECT_EQ(second[0].position, Vector2(3, 4));
    EXPECT_EQ(second[1].kind, PointerEvent::Kind::Move);
    // An event carries the number of the frame that delivers it: this move was fed during the
    // frame before, yet it is stamped with the present one.
    EXPECT_EQ(second[1].frame, Input::FrameNumber());
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerEvents().empty());
}

TEST_F(InputTest, ReleaseAllCancelsTheTouchAndReleasesKeys) {
    Input::BeginFrame();
    Input::PointerDown(10, 10);
    Input::KeyDown(KeyCode::S);
    // A frame passes between the presses and ReleaseAll, so the checks below see up edges with no
    // down edge beside them.
    Input::BeginFrame();
    Input::ReleaseAll();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    ExpectEdges(MouseEdges(), {false, false, true}, 2);
    ExpectEdges(KeyEdges(KeyCode::S), {false, false, true}, 2);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AccelerationReadingsArePerFrameAndVibrationsAreCounted) {
    Input::BeginFrame();
    Input::SetAcceleration({2, -1, 0}, 0.01f);
    Input::SetAcceleration({-2, -1, 0}, 0.01f);
    ASSERT_EQ(Input::accelerationEventCount(), 2);
    EXPECT_EQ(Input::GetAccelerationEvent(1).acceleration, engine::Vector3(-2, -1, 0));
    // BeginFrame empties the list of readings but leaves the single latest value alone, so a
    // caller that polls it between readings does not see it drop to zero.
    Input::BeginFrame();
    EXPECT_EQ(Input::accelerationEventCount(), 0);
    EXPECT_EQ(Input::acceleration(), engine::Vector3(-2, -1, 0));  // the latest reading stays

    engine::Handheld::Vibrate();
    engine::Handheld::Vibrate();
    EXPECT_EQ(engine::Handheld::VibrationCount(), 2);
    // Resetting Input also clears the vibration count, though that is read through another class.
    Input::ResetForTests();
    EXPECT_EQ(engine::Handheld::VibrationCount(), 0);
}

TEST_F(InputTest, NoMotionSensorUntilOneIsFedAndGyroReadingsStay) {
    EXPECT_FALSE(engine::Device::supportsGyroscope);
    EXPECT_FALSE(engine::Device::supportsAccelerometer);
    EXPECT_EQ(Input::gyro().gravity, engine::Vector3::Zero());
    EXPECT_EQ(Input::acceleration(), engine::Vector3::Zero());
    // The arguments are gravity, then rotation rate. They are fed before BeginFrame, so the checks
    // after it show that a new frame keeps them.
    Input::SetGyroscope({0.5f, -0.5f, 0}, {0, 0, 1});
    Input::BeginFrame();
    EXPECT_EQ(Input::gyro().gravity, engine::Vector3(0.5f, -0.5f, 0));
    EXPECT_EQ(Input::gyro().rotationRate, engine::Vector3(0, 0, 1));
    Input::ResetForTests();
    EXPECT_EQ(Input::gyro().gravity, engine::Vector3::Zero());
}
