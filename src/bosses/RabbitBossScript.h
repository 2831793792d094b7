#pragma once
// The Bunny boss: a shell game. The real bunny and two fakes pop up in three slots over the field;
// sixteen taps on the real one kill it, a tap on a fake shows it as a hologram and makes all three
// hide and shuffle. After three wins the fakes wear head items of the real bunny's kind. This is
// not a boss behaviour of its own: it sits beside the plain BossScript of the fight, polls the
// pointer itself, lowers the boss's health and wins the fight through it; the clock loses it.
// Every wait is a routine on this component, so it ends with the bunny.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class BossScript;
class HologramEffect;
struct BossTemplateParts;
namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class CameraShaker;
class Collider2D;
class Renderer;
class Template;
struct RaycastHit2D;
}

#define TW_BUNNY_STATE_MEMBERS(X) X(Initial, 0) X(Active, 1) X(IncorrectBunnyHit, 2) X(Death, 3)

class RabbitBossScript : public engine::Component {
public:
    TW_NESTED_ENUM(BunnyState, int32_t, TW_BUNNY_STATE_MEMBERS)

    static constexpr int32_t kHitsToKill = 16;
    static constexpr int32_t kHitsPerPhase = 6;
    static constexpr int32_t kSlots = 3;

    BunnyState CurrentBunnyState = BunnyState::Initial;
    engine::Handle<BossScript> bossScript;
    engine::Handle<engine::CameraShaker> CamShakeInstance;
    engine::Handle<engine::Animator> animator;
    // The head's own animation, the second layer of the bunny's.
    engine::Handle<engine::Animator> headAnimator;
    float lastTouchTime = 0;
    std::shared_ptr<engine::Template> HitEffect;
    std::shared_ptr<engine::Template> FakeBunnyGameObject;
    // The tag of the fake template's root, by which fakes under the pointer are known.
    std::string FakeBunnyTag;
    bool registerHitInProgress = false;
    std::vector<std::string> BunnyStates;
    std::vector<std::string> BunnyHitStates;
    std::vector<std::shared_ptr<engine::AudioClip>> BunnyAudioHit;
    std::shared_ptr<engine::AudioClip> BunnyChooseSuccess, BunnyChooseError, BunnyEndCharge, BunnyEndExplosion, BunnyFailedHit,
        BunnyMusicIdle;
    engine::Handle<engine::Collider2D> BunnyCollider;
    std::vector<engine::Vector3> BunnySpawnPositions = std::vector<engine::Vector3>(kSlots);
    std::vector<engine::Vector3> BunnySpawnRotations = std::vector<engine::Vector3>(kSlots);
    engine::Vector3 CenterOfScreen;
    std::string LaughterAnimatorState = "Laughter";
    std::string IdleAnimatorState = "IdleClip";
    std::string DeathState = "BunnyDeath1";
    std::string CosmeticItemsAnimatorStates = "HeadItemsFallOff";
    std::string BunnyBlockedHitAnimatorState = "BunnyFailedHit";
    std::vector<engine::Handle<engine::GameObject>> CosmeticItemGroups;
    static inline std::vector<engine::Handle<engine::Transform>> CosmeticItemsFree{};
    int32_t hitsTaken = 0;
    int32_t phaseHitsTaken = 0;
    float endSceneFloatY = -0.643f;
    std::vector<engine::Handle<engine::Transform>> BunnySpawnedTransforms;
    std::string BunnyDeathFace;  // the head's picture once it is beaten
    engine::Handle<engine::Renderer> BunnyHeadRenderer;
    std::vector<engine::Handle<engine::Collider2D>> FakeBunnyColliders;
    std::vector<engine::Handle<class FakeBunnyScript>> FakeBunnyScripts;
    std::vector<engine::Handle<engine::Renderer>> ChildrenSpriteRenderers;
    engine::Handle<engine::GameObject> BunnyEndParticleEffect;
    engine::Vector3 BunnyInitialSpawnLocation;
    engine::Handle<engine::Camera> BossCameraReference;
    engine::Handle<engine::AudioSource> InterruptableAudioSource;

    void CalculateScreenPositionsToSpawn();
    void StartLaughterBossPhase();
    void SetCollisionState(bool state);
    void CorrectBunnyHit(const engine::RaycastHit2D& hit);
    engine::Routine IncorrectBunnyHit(engine::Handle<engine::Collider2D> hit);
    engine::Routine StartBossPhase();
    engine::Routine ContinueBossPhase(bool lastHitPassed);
    engine::Routine EndBossPhase();
    void SpawnAllFakeBunnies();
    void RollBunniesIn();
    void HideFakeBunnies(const engine::GameObject* exception);
    void InitBunnyScripts();
    void SpawnHitEffect(float x, float y);
    void FlashColorSprite(engine::Color color);
    engine::Routine RegisterHitColorForSeconds(engine::Color color, float seconds);
    engine::Routine MoveBunnyY(float yDestination, float delay, std::function<void()> OnComplete);

    static bool ChallengeModeEnabled();
    static engine::Transform* GetAvailableCosmeticItem();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Transform* BunnyRoot() const;
    void PlayState(const std::string& state);
    void PlayRandomState(const std::vector<std::string>& states);
    void StopMusic();
    void PlayMusic();
    std::vector<engine::Color> m_baseColors;  // of ChildrenSpriteRenderers, untinted
};

// One fake bunny: a copy of the real one that shows as a hologram when picked.
class FakeBunnyScript : public engine::Component {
public:
    engine::Handle<engine::Animator> thisAnimator;
    std::string IdleAnimationName = "IdleClip";
    std::vector<engine::Handle<HologramEffect>> thisHologramEffect;

    void SetAllHolograms(bool status);
    void SetUpCosmeticItemsBasedOnDifficulty();
    void FadeOut();
    void ResetFade();

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};

// Adds the bunny beside the fight's plain behaviour (its shape is set aside) and wires the fight.
RabbitBossScript* BuildRabbitFight(const BossTemplateParts& parts);
// The fake bunny's and the tap effect's templates.
void RegisterRabbitTemplates();
