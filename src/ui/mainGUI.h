#pragma once
// The legacy immediate-mode frame. Not built yet (a stand-in): there is no legacy view to switch,
// and its tap rectangle is the mining field's tap area when the field is in the scene, else the
// middle of the screen (0.8 of its width, half its height).
#include "engine/Math.h"

class mainGUI {
public:
    // Puts the legacy layer back on its default view.
    static void returnToDefaultGUI();
    // The tap rectangle of the legacy frame, in screen pixels with a top-left origin.
    static engine::Rect TouchClickLocation();
};
