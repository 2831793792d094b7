#pragma once
// One live mob: made from its kind's template by MobData::Summon, it picks its look, walks in from
// a side of the field (or flies across it, or plays its template's animation), takes taps in
// waves, escapes when its time runs out, and on a kill pays its reward entries and is counted by
// MobControllerNew. Every live mob's object carries the tag "Mob"; MobsOnScreen is that search.
// Its movements and waits are tweens and routines of its own object, so they end with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bosses/MobData.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
class Collider2D;
class Renderer;
class Animation;
class Animator;
}

class MobGameObject : public engine::Component {
public:
    static constexpr const char* kTag = "Mob";
    static constexpr float kTapInterval = 0.1f;   // presses closer to the last accepted one do nothing
    static constexpr float kHitTintSeconds = 0.05f;
    static constexpr float kShakeSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kEnterSeconds = 0.5f;
    static constexpr int kFirstCreepHintsUpTo = 4;  // creep kills while the hints show

    std::shared_ptr<MobData> MobDataToUse = std::make_shared<MobData>();
    std::shared_ptr<MobSpawnBand> startPositionRanges, endPositionRanges, StartRotationAngles;
    engine::Handle<engine::Renderer> MobSpriteRenderer;
    engine::Handle<engine::Collider2D> thisCollider;
    std::shared_ptr<std::vector<Pickaxe>> PickaxesWeakAgainst = std::make_shared<std::vector<Pickaxe>>();
    engine::Handle<engine::Animation> AnimationInstance;
    engine::Handle<engine::Animator> AnimatorInstance;
    int32_t CurrentTapHealth = 0;
    int32_t CurrentWaveHealth = 0;
    int32_t CurrentWaveNumber = 1;
    bool registerHitInProgress = false;
    bool mobFailed = false;
    bool mobActive = false;
    float lastTouchTime = 0;
    engine::Vector3 StartPositionCalculated, EndPositionCalculated, StartPositionedTweenedFrom, StartRotationCalculated;
    int32_t MobSpriteToUseIndex = 0;
    engine::Handle<engine::Camera> raycastCameraToUse;
    std::string CurrentSprite;  // the sprite name shown now (the placeholder draws the kind's colour)

    // The live mobs tagged "Mob", oldest first.
    static std::vector<engine::GameObject*> MobsOnScreen();

    // The kill: pays the reward entries (plus additionalDrop each, up to an entry that skips the
    // snowball's bonus), ends the mob and counts it.
    void EndMobAndAward(engine::Vector2 locationOfHit, int32_t additionalDrop);
    void EndMob(engine::Vector2 locationOfHit, bool shouldSpawnEffect);
    void SpawnEffect(engine::Vector2 locationOfHit);
    void RegisterHit(engine::Vector2 p);

    void Start() override;
    void Update() override;

private:
    using WaveCallback = void (MobGameObject::*)(engine::Vector2, bool);
    void SummonWave(engine::Vector2 p, bool);
    // Where a mob from a side stands, moved in just past the HUD's strips over the field's edge
    // (the power button at the right) that would hide it there and take the taps meant for it;
    // never past the field's middle. World coordinates.
    engine::Vector3 ClearOfTheHUD(engine::Vector3 stand) const;
    void CheckIfNotTapped(float seconds);
    engine::Routine TimeoutRoutine(float seconds);
    void RegisterHitColorForSeconds();
    void PlayHitAnim();
    void ShakeTransform();
    void WaveFadeAway(WaveCallback callback, bool defeatedTheWave, engine::Vector2 lastHit, bool shouldSpawnEndEffect);
    void Fail(engine::Vector2 p, bool);
    void CleanUp();
    static bool IsPointerOverUIObject(engine::Vector2 screenPoint);
    void ShowSprite(bool hit);
    void SetAlpha(float a);

    uint64_t FailCoroutineCheck = 0;
    int moveTween_ = 0;
    bool ended_ = false;  // killed: nothing pays or counts it again
};
