#pragma once
// What the sun dial and the turbine share: a wheel that breaks one block per turn of its cycle
// while the power runs, one step faster at every tap or swing and one step slower every 0.75 s,
// with a looped spin sound whose pitch follows the speed. Its layout binds the start, the speed
// step, the shutdown and the clean-up.
#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneEvent.h"
#include "fx/OverTimeMovers.h"

namespace engine {
class AudioClip;
class AudioSource;
}

class TapSpunDial : public engine::Component {
public:
    static constexpr float kDecaySeconds = 0.75f, kTurnPerSpeed = 100.0f;

    float cycleSpeed = 1.0f;
    float MaxCycleSpeed = 10.0f;
    engine::Handle<RotateOverTime> RotateOverTimeInstance;
    engine::Vector3 rotateOverTimeSpeed{};
    engine::SceneEvent<> OnSpinComplete;
    std::shared_ptr<engine::AudioClip> SpinUp;
    std::shared_ptr<engine::AudioClip> FireCatchOn;
    engine::AudioSource* InterruptableAudioSource = nullptr;

    void StartSunDial();
    void IncreaseSpeed();
    void ShutdownSunDial();
    // Stops everything, gives the sound back and removes the object that carries the dial.
    void Cleanup();

    void Start() override;
    void OnDestroy() override;
    void Update() override;

protected:
    // After every change of speed.
    virtual void OnSpeedChanged() {}

private:
    engine::Routine BreakRoutine();
    engine::Routine DecayRoutine();
    void SetSpeed(float speed);
    void ReturnSource();
};
