/*
 * Keeps one shared weak reference to the keyboard opened last and sends typed text and backspaces
 * to it. The caller owns the keyboard: once it is let go or set inactive, input is dropped.
 */
#include "engine/TouchScreenKeyboard.h"

namespace engine {

namespace {
std::weak_ptr<TouchScreenKeyboard>& Current() {
    static std::weak_ptr<TouchScreenKeyboard> current;
    return current;
}
TouchScreenKeyboard* Taking() {
    auto k = Current().lock();
    return k && k->active() ? k.get() : nullptr;
}
} // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, KeyboardType, bool, bool multiline,
                                                               bool secure, bool, std::string) {
    auto k = std::make_shared<TouchScreenKeyboard>();
    k->text = std::move(text);
    k->multiline_ = multiline;
    k->secure_ = secure;
    // An earlier keyboard stays active by its own flag but gets no more text.
    Current() = k;
    return k;
}

bool TouchScreenKeyboard::visible() { return Taking() != nullptr; }

void TouchScreenKeyboard::HideShown() {
    if (TouchScreenKeyboard* k = Taking()) k->set_active(false);
}

void TouchScreenKeyboard::FeedText(const std::string& utf8) {
    TouchScreenKeyboard* k = Taking();
    if (!k) return;
    for (char c : utf8)
        if (c == '\n' && !k->multiline_) return;  // a single-line field ends at the return key
    k->text += utf8;
}

void TouchScreenKeyboard::FeedBackspace() {
    TouchScreenKeyboard* k = Taking();
    if (!k || k->text.empty()) return;
    // Back over UTF-8 continuation bytes, so a whole character goes.
    size_t end = k->text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(k->text[end]) & 0xC0) == 0x80) --end;
    // For "aé" (bytes 61 C3 A9) end moves from 2 to 1, so both bytes of the last character go and
    // "a" stays.
    k->text.erase(end);
}

void TouchScreenKeyboard::ResetForTests() {
    Current().reset();
    hideInput = false;
}

} // namespace engine
