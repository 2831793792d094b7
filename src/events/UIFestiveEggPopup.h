#pragma once
// The festive egg popup of the egg event. Not built yet (a stand-in): finding a hidden egg on a
// screen marks its location collected; the finding sound, the egg bundle that opens and the count
// of eggs found arrive with the egg event.
#include "state/Struts.h"

class UIFestiveEggPopup {
public:
    // The popup is on screen (it never is until the egg event exists).
    static inline bool EggsShown = false;
    // A hidden egg at that screen location was tapped.
    static void CreateFestiveEggFromUI(Struts::EasterEggUILocations uiLoc);
    // Opens one egg bundle.
    static void CreateFestiveEgg();
};
