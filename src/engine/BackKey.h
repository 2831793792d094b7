#pragma once
// The device's back key has one meaning: it closes the topmost thing on the screen. Whatever opens
// over the game's screens on its own (a platform's view, an ad, a sign-in) says so here, with what
// closing it means; the screen stack, which reads the key, closes the newest of these first and
// its own screens only when none is open. Main thread only.
#include <functional>

namespace engine {

class BackKey {
public:
    // An overlay is open; `close` is what the back key does to it (run once at most). The id
    // says it has gone, through Closed.
    static int Opened(std::function<void()> close);
    static void Closed(int id);
    // Closes the newest open overlay; false when none is open.
    static bool CloseTopmost();
    static bool AnyOpen();
    static void ResetForTests();
};

} // namespace engine
