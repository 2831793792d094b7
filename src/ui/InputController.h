#pragma once
// The game's thin layer over the device's input and feedback: the on-screen keyboard of the code
// entry, the native busy indicator (shown while a purchase, a cloud save, an account link or a
// share waits, with a time-out) and vibration. Main thread.
#include <cstdint>
#include <memory>

namespace engine {
class TouchScreenKeyboard;
}

class InputController {
public:
    // The keyboard once InitKeyboard made it; it stays for the rest of the run, only hidden.
    static inline std::shared_ptr<engine::TouchScreenKeyboard> touchKeyboard{};

    // Opens a single-line keyboard with empty text (no auto-correction, the system's text field
    // hidden) and hides it at once.
    static void InitKeyboard();
    // Hides the keyboard, and a text field's that shows; nothing before InitKeyboard.
    static void DisableKeyboard();
    // False before InitKeyboard; else whether it is active or the system shows its keyboard.
    static bool IsKeyboardShowing();
    // One vibration of the device. It does not look at the player's vibration setting; the
    // callers do.
    static void Vibrate();
    // Shows the busy indicator and hides it again after `seconds` of game time. An earlier stop
    // does not cancel that: the scheduled stop simply stops it again.
    static void StartActivityIndicatorWithTimeout(int32_t seconds);
    static void StopActivityIndicator();

    static void ResetForTests();
};
