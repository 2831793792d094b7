#pragma once
// The drilling machine of the drill ability: it rises from below the field into place, spins and
// jitters while it hits the block in front every 0.08 s, then spins down, sinks and is destroyed.
// The hits come from the named timer "drillBlock"; the movement is for looks only.
#include <cstdint>
#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Enum.h"

class Ability;
namespace engine {
class AudioClip;
class AudioSource;
class ParticleEmitter;
} // namespace engine

#define TW_DRILL_OBJECT_DRILL_STATE_MEMBERS(X) X(Init, 0) X(SpinningUp, 1) X(Running, 2) X(SpinningDown, 3)

class DrillObject : public engine::Component {
public:
    TW_NESTED_ENUM(DrillState, int32_t, TW_DRILL_OBJECT_DRILL_STATE_MEMBERS)

    static constexpr const char* kTimerName = "drillBlock";
    static constexpr float kTickSeconds = 0.08f;
    static constexpr float kFirstTickDelay = 0.7f;
    // Drilling stops this long before the ability's in-use time would.
    static constexpr float kTimeShortOfInUse = 1.288f;
    static constexpr float kRiseSeconds = 0.588f;
    static constexpr float kSinkSeconds = 2.0f;
    static constexpr engine::Vector3 kBelowField{0, -3.38f, -1.46f};
    static constexpr engine::Vector3 kSinkTo{-0.209f, -3.891f, -1.162f};

    std::shared_ptr<engine::AudioClip> StartUpSound, DrillLoop;
    engine::Handle<engine::AudioSource> CurrentAudioSource;
    float PositionTolerance = 0.5f;
    float RotateSpeed = 1000.0f;  // degrees per second of the head
    engine::Vector3 BasePosition{0, -0.226f, -1.436f};
    engine::Vector3 RandomPosition;
    float durationTimer = 0;
    double DamageForDrill = 0;
    Ability* drillAbility = nullptr;  // the table's Drill, which outlives every drill object
    engine::Handle<engine::ParticleEmitter> DrillSteam, SparkParticleEmitter;
    engine::Handle<engine::GameObject> MainDrill, MainDrillTop;
    DrillState CurrentDrillState = DrillState::Init;
    int32_t hits = 0;  // for the tests and the log

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ActivateDrill();
    void InitDrill();
    void StartDrillSequence();
    void drillBlock();
    void EndDrill();
    void EnableSparkParticleSystem();
    void DisableSparkParticleSystem();
    void DeActivateDrill();

private:
    void TurnHead(float dt);
    bool timerOn_ = false;
};
