#pragma once
// The Stonebrace power: a spinning shield comes up a second into the power; while the player
// holds the mining area, shield pieces fly about four times a second until the end.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class AudioSource;
class Template;
}

class StonebracePickaxeScript : public engine::Component {
public:
    static constexpr float kPieceGap = 0.25f;  // game seconds between two pieces

    std::shared_ptr<engine::Template> ShieldPiece;  // looks after its own lifetime
    engine::Handle<engine::GameObject> SpinningShield, ShieldParticles;
    std::shared_ptr<engine::AudioClip> MovingShieldAudioClip, CinderMoveAudioClip, ShingAudioClip;
    float lastTouchTime = 0;
    bool ShouldEnableShieldTapping = false;
    engine::AudioSource* InterruptableAudioSource = nullptr;
    int32_t piecesMade = 0;  // what the debug view and tests read

    void CheckPickaxePower(PickaxePowerStates::PowerState state);
    void CleanUp();
    void summonShield();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine raiseShield();
};
