#pragma once
// The equipped pickaxe's model in the mining field. Not built yet (a stand-in): its animations
// and the texture of the pickaxe's new level are only noted; the upgrade spin's return to the
// root screen is done.
#include "pickaxes/Pickaxe.h"

class PickaxeScript {
public:
    // Shows the equipped pickaxe's picture at its current level on the model.
    static void UpdatePickaxeLevelTexture();
    // Plays the unlock animation, then swaps the new pickaxe in.
    static void UnlockSpinOut(Pickaxe newPick);
    // Plays the upgrade spin and goes back to the root screen.
    static void UpgradeSpin();
};
