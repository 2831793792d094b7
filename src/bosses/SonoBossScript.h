#pragma once
// The Sono boss: a needle turns over a record and the player taps while its point lies on the
// record holder. A hit deals the base damage plus the streak of hits in a row; a miss ends the
// streak, and a fight without a miss earns an achievement. The template binds the operations to
// its events (BuildSonoFight): the needle starts with the fight, a hit places the holder behind the
// needle and sends the needle back faster, a miss stops it and starts the try again. The needle
// stands still until the fight starts it (its turner is made at rest).
#include <cstdint>

#include "bosses/BossScript.h"

class BossHealthHelper;
class RotateOverTime;
struct BossTemplateParts;
namespace engine {
class BoxCollider;
}

class SonoBossScript : public BossScript {
public:
    engine::Handle<engine::Transform> SonoRecordHolder;
    engine::Handle<engine::Transform> SonoNeedle;
    engine::SceneEvent<> OnRecordMatch, OnRecordFail, OnFirstTimeSeeingBoss, OnFirstFail;
    engine::Handle<BossHealthHelper> HealthHelperInstance;
    engine::Handle<engine::BoxCollider> NeedleCollider;
    engine::Handle<RotateOverTime> NeedleRotateOverTime;
    float BaseRecordSpeed = 150;
    float SpeedMultiplier = 1.1f;
    float MinZAngleOffset = 60;
    float MaxZAngleOffset = 150;
    int32_t BaseHealthToHitFor = 2;
    bool hasFailed = false;
    int32_t hitStreak = 0;
    float lastSpin = 0;

    void OnPlayerTapNeedle() { CheckIfNeedleMatches(); }
    void CheckIfNeedleMatches();
    void StartNeedleSpin() { ResetNeedleSpin(); }
    void ResetNeedleSpin();
    void StopNeedleSpin();
    void IncrementNeedleSpin();
    void MoveTargetToNewPosition();
    void CheckForFirstTime();
    void CheckForSonoAchievement();

    // The needle's z speed now (0 without a needle).
    float NeedleSpin() const;

private:
    void SetNeedleSpin(float z);
};

// Adds the record, needle and holder to the shared template and wires the fight.
void BuildSonoFight(const BossTemplateParts& parts, SonoBossScript* sono);
