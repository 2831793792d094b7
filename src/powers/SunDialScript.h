#pragma once
// The sun dial: a tap-spun wheel that announces itself when it is made (its layout starts the spin
// from there) and catches fire above speed 3. The Solar power's spend makes it.
#include "engine/ParticleSystem.h"
#include "powers/TapSpunDial.h"

class SunDialScript : public TapSpunDial {
public:
    static constexpr const char* kTemplatePath = "Model/Pickaxes/Effects/SolarPickaxe/SunDial";
    static constexpr float kFireSpeed = 3.0f;

    engine::SceneEvent<> OnStart;
    engine::Handle<engine::ParticleEmitter> fireParticleSystem;
    bool isOnFire = false;

    void Start() override;

protected:
    void OnSpeedChanged() override;
};
