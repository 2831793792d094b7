#pragma once
// The legacy immediate-mode frame. Not built yet (a stand-in): there is no legacy view to switch,
// its tap rectangle is the mining field's tap area when the field is in the scene, else the
// middle of the screen (0.8 of its width, half its height), and its first base button is the
// HUD's inventory button while the HUD stands (else a button-sized square at the bottom left).
#include "engine/Math.h"

class mainGUI {
public:
    // Puts the legacy layer back on its default view.
    static void returnToDefaultGUI();
    // The tap rectangle of the legacy frame, in screen pixels with a top-left origin.
    static engine::Rect TouchClickLocation();
    // The image rectangle of the first base button, in screen pixels with a top-left origin.
    static engine::Rect baseButton1_imgLoc();
};
