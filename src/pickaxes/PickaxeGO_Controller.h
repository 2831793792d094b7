#pragma once
// The pickaxe in the mining field: the constants of its shake input, which the root object sets
// per platform when it wakes, the switching flag, and the equipping of a pickaxe. Until the model
// is in the scene, equipping goes straight to the catalogue's gate (which refuses a pickaxe not
// owned) and the swap of the model is only noted.
#include "engine/Delegate.h"
#include "pickaxes/Pickaxe.h"

class PickaxeGO_Controller {
public:
    static inline float AccelFilterValue = 0.1f;
    static inline float AccelImpactMin = 1.5f;
    // Set while a model swap, upgrade spin or prestige spin runs; the power meter drops its
    // requests meanwhile.
    static inline bool isSwitchingPickaxe = false;
    // Raised after each model swap, once the new model is in the scene.
    static inline engine::Event<> PickaxeChange;

    // Puts the pickaxe's model in place (spinning it in withAnimation, with the switch sound when
    // withSFX) and equips it; a pickaxe that is not owned is refused. firstRun swaps the model in
    // even when the pickaxe is the one equipped.
    static void setActivePickaxe(Pickaxe requestedPick, bool withAnimation, bool firstRun, bool withSFX);
};
