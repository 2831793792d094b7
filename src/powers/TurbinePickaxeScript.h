#pragma once
// The turbine: a tap-spun wheel on the Turbine pickaxe's model whose blades follow the level
// (three up to glow tier 4, four from tier 5).
#include "powers/TapSpunDial.h"

class TurbinePickaxeScript : public TapSpunDial {
public:
    engine::Handle<engine::GameObject> ThreeTurbine;
    engine::Handle<engine::GameObject> FourTurbine;

    void CheckPickaxeLevel();

    void Start() override;
    void OnDestroy() override;
};
