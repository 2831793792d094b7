#pragma once
// The system clipboard. The window's front end connects the desktop's clipboard; without a
// window (headless runs, tests) the text is kept here. Main thread.
#include <functional>
#include <string>

namespace engine {

class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();

    // The front end's clipboard; empty functions go back to the one kept here.
    static void Connect(std::function<void(const std::string&)> set, std::function<std::string()> get);

    // No text and no front end, as a fresh process has it.
    static void ResetForTests();
};

} // namespace engine
