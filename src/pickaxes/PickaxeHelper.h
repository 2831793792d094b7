#pragma once
// A control in the scene that equips one fixed pickaxe, with the switch spin and its sound.
#include "engine/Object.h"
#include "pickaxes/Pickaxe.h"

class PickaxeHelper : public engine::Component {
public:
    Pickaxe PickaxeToSwitchTo = Pickaxe::Wood;

    void SwitchToPickaxe();

protected:
    bool WantsUpdate() const override { return false; }
};
