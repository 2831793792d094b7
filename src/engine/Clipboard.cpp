/*
 * Text goes through the connected front end's functions when they are set, and otherwise through a
 * string held in one static state shared by the methods.
 */
#include "engine/Clipboard.h"

namespace engine {

namespace {
struct State {
    std::string text;
    std::function<void(const std::string&)> set;
    std::function<std::string()> get;
};
State& S() {
    static State s;
    return s;
}
} // namespace

void Clipboard::SetText(const std::string& text) {
    // The kept text is not updated on this path.
    if (S().set) {
        S().set(text);
        return;
    }
    S().text = text;
}

std::string Clipboard::GetText() { return S().get ? S().get() : S().text; }

void Clipboard::ResetForTests() { S() = State{}; }

void Clipboard::Connect(std::function<void(const std::string&)> set, std::function<std::string()> get) {
    S().set = std::move(set);
    S().get = std::move(get);
}

} // namespace engine
