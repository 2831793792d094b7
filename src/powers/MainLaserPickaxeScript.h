#pragma once
// The Laser pickaxe: a finger held on the mining area switches a rig of beams on after half a
// second; the rig taps the block on its own every 0.3 s, and during the power pays a laser hit
// plus a tap every 0.15 s with all its beams lit. The rig lives as long as the model.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"
#include "powers/baseLaserScript.h"

namespace engine {
class AudioClip;
class Camera;
class Template;
} // namespace engine

// The rig template's own map of its beam groups: the start and end points of each, in order.
class LaserRigPoints : public engine::Component {
public:
    std::vector<engine::Handle<engine::Transform>> centerStart, leftStart, rightStart;
    std::vector<engine::Handle<engine::Transform>> centerEnd, leftEnd, rightEnd;

protected:
    bool WantsUpdate() const override { return false; }
};

class MainLaserPickaxeScript : public engine::Component {
public:
    static constexpr float kExtendRate = 5.0f;   // share of the way left, per second
    static constexpr float kStartDelay = 0.5f;   // hold before the laser fires
    static constexpr float kStartWindow = 0.25f; // a hold older than this starts nothing
    static constexpr float kFirstHitWait = 0.25f;
    static constexpr float kPowerHitGap = 0.15f, kTapGap = 0.3f;
    static constexpr float kAimRayLength = 100.0f;
    static constexpr const char* kAimPointPath = "MainLaser/endPosmainLaser";

    std::shared_ptr<engine::Template> LaserPrefab;
    engine::Handle<engine::GameObject> LaserObjectParent;
    engine::Handle<engine::Transform> LaserObjectEndPos;
    std::vector<engine::Handle<engine::Transform>> centerLaserStartPosObject, leftLaserStartPosObject, rightLaserStartPosObject;
    std::vector<engine::Handle<engine::Transform>> centerLaserEndPosObject, leftLaserEndPosObject, rightLaserEndPosObject;
    engine::Vector3 centerLaserEndExtended{}, leftLaserEndExtended{}, rightLaserEndExtended{};
    std::vector<engine::Handle<baseLaserScript>> laserScript;
    std::string levelOneTexture, levelTwoTexture, defaultTexture;
    std::shared_ptr<engine::AudioClip> ppActiveAudioClip, ppEndAudioClip, initLasersAudioClip;
    bool areLasersOn = false;
    bool centerLaserOn = false;
    float lastTouchTime = 0.0f;
    float lastLaserBlockHit = 0.0f;
    bool signalLaserStart = false;
    bool isFirstLaserHit = true;
    bool isLaserBeingPrepped = false;
    bool initAudioPlayed = false;
    bool pauseBeforePickaxePower = false;

    void onPowerStateChange(PickaxePowerStates::PowerState state);
    // Bound in the template: the hold stops, as when the finger lifts.
    void ResetLasers();
    void SetLasersOfType(baseLaserScript::LaserType type, bool on);
    void TurnOffLaserBeam();
    void SetLaserTexture(const std::string& texture);
    void SetActivePowerPitch(bool on);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Retract();
    void ExtendLasers();
    void Aim();
    engine::Routine LaserStart();
    engine::Routine BlockHit();
    engine::Routine PowerStart();
    engine::Routine PowerEnd();
    engine::Handle<engine::Camera> mainCamera_;
};
