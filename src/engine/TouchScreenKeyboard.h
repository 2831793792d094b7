#pragma once
// The device's on-screen keyboard as the game asks for it. A desktop has none: the keyboard is a
// flag and a text, and while one is active the window's text input goes into it (the front end
// feeds it; tests may too). Only the keyboard opened last takes text. Main thread.
#include <memory>
#include <string>

namespace engine {

class TouchScreenKeyboard {
public:
    enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, EmailAddress };

    // Hides the text field the system draws above the keyboard.
    static inline bool hideInput = false;

    static std::shared_ptr<TouchScreenKeyboard> Open(std::string text, KeyboardType type = KeyboardType::Default,
                                                     bool autocorrection = true, bool multiline = false,
                                                     bool secure = false, bool alert = false,
                                                     std::string textPlaceholder = {});
    // Whether the system shows its keyboard (the last opened one is active).
    static bool visible();
    // The keyboard the system shows goes down; nothing when none shows.
    static void HideShown();

    std::string text;
    bool active() const { return active_; }
    void set_active(bool on) { active_ = on; }
    bool secure() const { return secure_; }
    bool multiline() const { return multiline_; }

    // Feeding (the front end, tests): text typed, and one character taken back.
    static void FeedText(const std::string& utf8);
    static void FeedBackspace();
    static void ResetForTests();

private:
    bool active_ = true;
    bool secure_ = false;
    bool multiline_ = false;
};

} // namespace engine
