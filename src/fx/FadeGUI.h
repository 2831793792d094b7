#pragma once
// The full-screen fade. Not built yet: a fade is only noted, and its covered moment comes half a
// second later (at once without the game's root object to time it).
#include <functional>

#include "engine/Math.h"

class FadeGUI {
public:
    static void LoadWithAnimation(std::function<void()> callback);
    // To opaque in the colour over `duration`, held for `durationToHold`, then back over `duration`.
    static void FadeInWithHold(float duration, float durationToHold, engine::Color color);
    // To opaque in the colour over `duration`; back to clear over `duration`, ending a running fade.
    static void FadeIn(float duration, engine::Color color);
    static void FadeOut(float duration);
};
