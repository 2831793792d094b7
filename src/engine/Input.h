#pragma once
// The device's input as the game reads it: touches, the mouse, keys, the accelerometer, the
// gyroscope and vibration. Positions are screen pixels with the origin at the BOTTOM-left, as the
// device reports them (a point at input y lies at Screen::height - y from the top).
//
// Whoever owns the window (the SDL front end, or a test) feeds it: Input::BeginFrame() once at the
// start of every frame, then the frame's events. The primary mouse button doubles as touch 0, so a
// click is a tap and a drag a swipe. A press and its release that arrive in the same frame are kept
// apart: the release waits for the next frame, so every tap is seen held for at least one frame.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Key values are fixed numbers (letters are their lower-case ASCII codes) that never change.
enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,  // also the device's back key
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int32_t fingerId = -1;
    Vector2 position;       // bottom-left origin
    Vector2 deltaPosition;  // movement since the last frame
    int32_t tapCount = 0;
    TouchPhase phase = TouchPhase::Canceled;
};

struct AccelerationEvent {
    Vector3 acceleration;  // in g, device axes
    float deltaTime = 0;   // seconds since the previous reading
};

// The gyroscope as the game reads it (where Device::supportsGyroscope says there is one); the
// game switches it on. Readings come from whoever owns the window, or from tests.
struct Gyroscope {
    bool enabled = false;
    Vector3 gravity;       // in g, device axes
    Vector3 rotationRate;  // radians per second
};

// What the UI event system routes: each applied press, release and move of the pointer.
struct PointerEvent {
    enum class Kind { Down, Up, Move };
    Kind kind = Kind::Move;
    int32_t button = 0;  // 0 primary, 1 secondary, 2 middle; 0 for moves
    Vector2 position;    // bottom-left origin
    int64_t frame = 0;   // Input::FrameNumber() when it was applied
};

class Input {
public:
    // Reading (the game).
    static int32_t touchCount();
    // Out of range gives an empty touch (fingerId -1, phase Canceled) rather than failing.
    static Touch GetTouch(int32_t index);
    static Vector3 mousePosition();
    static bool GetMouseButtonDown(int32_t button);  // pressed in this frame
    static bool GetMouseButton(int32_t button);      // held
    static bool GetMouseButtonUp(int32_t button);    // released in this frame
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static Vector3 acceleration();  // the latest reading
    static int32_t accelerationEventCount();  // readings that arrived in this frame
    static AccelerationEvent GetAccelerationEvent(int32_t index);
    static Gyroscope& gyro();
    // The pointer events applied in this frame, in order.
    static const std::vector<PointerEvent>& PointerEvents();
    // How many frames have begun (BeginFrame calls) since the start.
    static int64_t FrameNumber();
    // Whether the keys type into a text field now: the on-screen keyboard shows (the legacy
    // fields type through it) or a canvas field is focused. A key that means something else to the
    // game (the shake, a developer's shortcut) is then only a letter.
    static bool KeysTypeText();

    // Feeding (the front end, tests).
    // Ends the last frame's edges: Down/Up flags clear, Began and Moved touches become Stationary,
    // Ended and Canceled touches go, the frame's readings and pointer events are dropped, and
    // releases held back from the last frame apply.
    static void BeginFrame();
    static void PointerDown(float x, float y, int32_t button = 0);
    static void PointerMove(float x, float y);
    static void PointerUp(float x, float y, int32_t button = 0);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // One accelerometer reading; it becomes `acceleration` and one of the frame's events.
    static void SetAcceleration(Vector3 value, float deltaTime = 0);
    static void SetGyroscope(Vector3 gravity, Vector3 rotationRate = {});
    // The window lost focus: every held key and button is released, the touch is cancelled.
    static void ReleaseAll();

    // Everything back to a fresh start, the vibration count included.
    static void ResetForTests();
};

class Handheld {
public:
    // There is no motor on a desktop; vibrations are counted so that tests and the debug overlay
    // can see them.
    static void Vibrate();
    static int32_t VibrationCount();
    // The device's native busy indicator: a flag, which the window draws as a small spinner.
    static void StartActivityIndicator();
    static void StopActivityIndicator();
    static bool IsActivityIndicatorShown();
    static void ResetForTests();
};

} // namespace engine
