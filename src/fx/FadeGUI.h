#pragma once
// The full-screen fade. Not built yet: a fade is only noted, and its covered moment comes half a
// second later (at once without the game's root object to time it).
#include <functional>

class FadeGUI {
public:
    static void LoadWithAnimation(std::function<void()> callback);
};
