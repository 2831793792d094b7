#pragma once
// The growing hot potato on the field (template "Abilities/HotPotato/PotatoEffect"). Its clips
// drive it: the intro's end starts the main clip, stretched to the in-use time left but a second;
// the main clip's end, or the bake, plays the end clip; the end clip's end turns it into the prepped
// potato and removes the whole effect. Taps weighted by TapPower raise its tap level past the
// thresholds (one tap may skip levels); each level grows it, the last bakes it.
//
// The screens' click blocker takes every press while the potato is out, so the potato reads the
// pointer itself and tests its own collider.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class ExpandingExplosionAbility;
namespace engine {
class Animation;
class AudioClip;
class AudioSource;
class Renderer;
class Template;
} // namespace engine

class ExpandingObject : public engine::Component {
public:
    static constexpr const char* kIntroClip = "Intro";
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kIdleShake = 0.007f;
    static constexpr float kBakeShake = 0.001f;

    // ---- tap state ----
    float TapPower = 1;
    float CurrentTapCount = 0;
    int32_t CurrentTapLevel = 0;
    int32_t currentScaleLevel = 0;
    bool requiresScaleUp = false, mouseClicked = false, IsCurrentlyScaling = false;
    bool ClickingEnabled = true;
    bool shouldBeABed = false;
    std::vector<float> PotatoLevelToTapsRequired{1, 7, 14, 28, 56, 112};
    std::vector<float> PotatoScaleLevels{0.25f, 0.35f, 0.5f, 1, 2, 4, 8};

    // ---- tweens ----
    int idleShakeTween = -1, bakeShakeTween = -1;
    std::vector<int> LweenTweenAnimations;

    // ---- set by the template ----
    engine::Handle<engine::Animation> AnimationIntro;
    std::string MainAnimation = "Main", EndAnimation = "End";
    std::shared_ptr<engine::AudioClip> TransitionChargeUp, BloopLevelUp, PopSuccessBaked, SizzleSteamBakedEffect;
    std::vector<std::shared_ptr<engine::AudioClip>> PotatoHitEffect;
    float parentXPosition = 0;
    engine::Handle<engine::GameObject> parentObject, backgroundParentObject;
    engine::Handle<engine::Renderer> potatoRenderer;
    // Pictures by name; the placeholder art shows each as a colour of the potato's shape.
    std::string Bed = "Bed", BakedPotato = "BakedPotato", picture = "Potato";
    engine::Color DamageColor{1, 0.2f, 0.2f, 1}, DefaultColor{0.85f, 0.65f, 0.4f, 1};
    engine::Vector3 DefaultScale{1, 1, 1};
    std::shared_ptr<engine::Template> steamTemplate, PreppedPotato;
    engine::Handle<engine::GameObject> potatoNode, mainParentNode;

    // ---- run time ----
    engine::Handle<engine::AudioSource> InterruptableSource;
    ExpandingExplosionAbility* PotatoAbilityReference = nullptr;  // the table's, which outlives the potato

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The player pressed the potato.
    void OnTapped();
    void AnimationEnteredEvent();
    void PlayEndAnimation();
    void AnimationCompleteEvent();
    void SpawnExplosion();
    void ScaleTo(float percent);
    engine::Routine FlashRed();
    engine::Routine ChangeToBaked();
    void CancelCurrentAnimationTweens();
    bool IsBaked() const { return baked_; }


private:
    void ShowPicture(const std::string& name);
    engine::Vector3 startPosition_;
    bool endPlayed_ = false, baked_ = false, explosionSpawned_ = false;
};
