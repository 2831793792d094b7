/*
 * Runs the tap race as a chain of animation callbacks. Active plays the intro and borrows a sound
 * source; the intro's end starts the fall, the tree's shake and the decay timer. Taps and timer
 * then push the fall clip's speed up and down until the figure lands, which starts the one-hit
 * breaks and the reward count. Two flags, landed_ and rewardOwed_, record what the landing still
 * has to undo or pay, so that OnDestroy can settle it at any moment.
 */
#include "powers/XmasTreePickaxeScript.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "core/TimerController.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "pickaxes/PickaxePowerController.h"
#include "powers/PowerPartsKit.h"
#include "engine/Tween.h"
#include "engine/ui/EventSystem.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowers.h"
#include "pickaxes/PickaxeScript.h"
#include "powers/PowerParticles.h"
#include "powers/PowerShape.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"
#include "ui/GUIUtil.h"

using PPC = PickaxePowerController;

namespace {
constexpr int32_t kStringLightsTier = 9, kAntlersAbove = 4;

bool UiSelected() { return engine::EventSystem::currentSelectedGameObject() != nullptr; }
} // namespace

// ---- lifetime ----
void XmasTreePickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &XmasTreePickaxeScript::CheckPowerState));
    PickaxeController::PickaxeUpgraded.Add(engine::Action(this, &XmasTreePickaxeScript::UpdatePickaxeTexture));
    UpdatePickaxeTexture();
}

void XmasTreePickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &XmasTreePickaxeScript::CheckPowerState));
    PickaxeController::PickaxeUpgraded.Remove(engine::Action(this, &XmasTreePickaxeScript::UpdatePickaxeTexture));
    TimerController::StopAndUnsubscribe(TimerString, engine::Action(this, &XmasTreePickaxeScript::SubtractTimer));
    // A lent source would stay lent for good, and swinging paused, once the model is gone; the
    // one-hit breaks would stay for good, and the landing's picks would be lost mid-count.
    GiveToneBack();
    PickaxeScript::ShouldTrackSwinging = true;
    // Only after a landing is there a modifier to take off, and End has already done so if it came
    // first.
    if (landed_) StatController::RemoveStatModifier(Stat::ActiveDamage, PickaxePowers::OnFire);
    // Pays at the current rate: 50 picks per second gives 15000.
    if (rewardOwed_) GameData::EarnPicks(GameData::picksPS * kRewardSeconds);
}

void XmasTreePickaxeScript::UpdatePickaxeTexture() {
    const int32_t w = PickaxeController::GetWrapAroundLevelForGlow(PickaxeController::GetLevel(PickaxeController::ActivePickaxe));
    // The lights show at tier 9 alone, the antlers from tier 5 up, so tier 9 has both.
    PowerPartsKit::SetShown(StringLights, w == kStringLightsTier);
    PowerPartsKit::SetShown(XmasLightsAntlers, w > kAntlersAbove);
}

// ---- the race ----
float XmasTreePickaxeScript::FallSpeed() const {
    engine::Animation* a = XmasAnimationComponent.get();
    engine::AnimationState* s = a ? (*a)[XmasTreePapaKlawzFall] : nullptr;
    return s ? s->speed : 0.0f;
}

void XmasTreePickaxeScript::SetFallSpeed(float speed) {
    engine::Animation* a = XmasAnimationComponent.get();
    if (engine::AnimationState* s = a ? (*a)[XmasTreePapaKlawzFall] : nullptr) s->speed = speed;
}

// Safe to repeat, since the pointer is cleared: the landing, End and OnDestroy each call it.
void XmasTreePickaxeScript::GiveToneBack() {
    if (InterruptableAudioSource) AudioManager::ReturnInterruptableAudioSource(InterruptableAudioSource);
    InterruptableAudioSource = nullptr;
}

void XmasTreePickaxeScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        if (XmasAnimationComponent) XmasAnimationComponent->Play(XmasTreeIntro);
        // Borrowed and set up here, but silent until the intro has ended.
        if (!InterruptableAudioSource) InterruptableAudioSource = AudioManager::GetInterruptableAudioSource();
        if (engine::AudioSource* tone = InterruptableAudioSource) {
            tone->set_clip(XmasKlawzTone);
            tone->set_loop(true);
            tone->set_volume(kToneVolume);
        }
        PickaxeScript::ShouldTrackSwinging = false;
    } else if (state == PPC::PowerState::End) {
        if (XmasAnimationComponent) XmasAnimationComponent->Play(XmasTreeOutro);
        GiveToneBack();
        PickaxeScript::ShouldTrackSwinging = true;
        StatController::RemoveStatModifier(Stat::ActiveDamage, PickaxePowers::OnFire);
        // Leaves rewardOwed_ as it is, because the count may still be rolling when the power ends.
        landed_ = false;
    }
}

void XmasTreePickaxeScript::StartShakeOfTree() {
    engine::Transform* tree = XmasTreeMainObject.get();
    if (!tree) return;
    const engine::Vector3 p = tree->localPosition;
    engine::Handle<engine::Transform> h(tree);
    LeanTweenInstance = engine::Tween::Value(gameObject(), 0.0f, 1.0f, PPC::CurrentDuration)
                            .setOnUpdate([h, p](float) {
                                if (!h) return;
                                const engine::Vector2 a = PowerPartsKit::InsideUnitCircle(), b = PowerPartsKit::InsideUnitCircle();
                                // Each offset is added to the resting place saved in p, not to the
                                // last position, so the tree cannot drift; neither axis strays
                                // more than 0.007.
                                h->localPosition = p + engine::Vector3{a.x * kShake, b.y * kShake, 0};
                            })
                            .id();
}

void XmasTreePickaxeScript::AnimationIntroCompleteCallback() {
    StartShakeOfTree();
    if (XmasAnimationComponent) XmasAnimationComponent->Play(XmasTreePapaKlawzFall);
    // Starts at a single step, so without a tap the first tick of the timer brings the figure to a
    // stop.
    SetFallSpeed(kStartSpeed);
    if (InterruptableAudioSource) InterruptableAudioSource->Play();
    TimerController::AddStartTimer(TimerString, 0.0f, kDecayInterval, true, engine::Action(this, &XmasTreePickaxeScript::SubtractTimer));
}

void XmasTreePickaxeScript::SubtractTimer() {
    const float speed = FallSpeed();
    // Takes off a step but never goes below zero, which would play the fall backwards: 0.025
    // becomes 0.015, 0.005 and then 0. One step each 0.3 seconds means the player gains only with
    // more than about three taps a second.
    SetFallSpeed(speed - std::min(std::max(speed, 0.0f), kSpeedStep));
}

void XmasTreePickaxeScript::OnHit(PowerShape* treePart) {
    if (UiSelected()) return;
    SetFallSpeed(FallSpeed() + kSpeedStep);
    // The tone rises with the speed: 0.05 gives a pitch of 1.5. It changes on taps only, not as
    // the timer slows the fall.
    if (InterruptableAudioSource) InterruptableAudioSource->set_pitch(FallSpeed() * 10 + 1);
    AudioManager::Play(XmasTreeHit);
    if (treePart) StartCoroutine(flashColor(engine::Handle<PowerShape>(treePart)));
}

// Takes a handle because the part may be gone before the flash ends. The colour goes back to
// white, whatever it was before.
engine::Routine XmasTreePickaxeScript::flashColor(engine::Handle<PowerShape> part) {
    if (!XmasHitColorsToUse.empty() && part)
        part->color = XmasHitColorsToUse[static_cast<size_t>(ResourceManager::rand.Next(0, static_cast<int32_t>(XmasHitColorsToUse.size())))];
    co_await engine::WaitForSeconds{0.05f};
    if (part) part->color = engine::Color::White();
}

void XmasTreePickaxeScript::OnCompleteOfKlawzAnimation() {
    // The race is over, so the timer must no longer slow the clip.
    TimerController::StopAndUnsubscribe(TimerString, engine::Action(this, &XmasTreePickaxeScript::SubtractTimer));
    if (LeanTweenInstance >= 0) engine::Tween::Cancel(LeanTweenInstance);
    LeanTweenInstance = -1;
    AudioManager::Play(XmasJingle);
    GiveToneBack();
    if (SnowFallParticleSystem) SnowFallParticleSystem->Play();
    // Set before the coroutine starts, so a model removed during its first second still pays.
    landed_ = rewardOwed_ = true;
    StartCoroutine(startAnimation());
    // Infinite damage is what breaks any block in one hit.
    StatController::UpdatePlayerStat(Stat::ActiveDamage, PickaxePowers::OnFire, std::numeric_limits<float>::infinity());
}

void XmasTreePickaxeScript::AnimationOutroCompleteCallback() {
    // The snow begun at the landing falls on until the outro is over.
    if (SnowFallParticleSystem) SnowFallParticleSystem->Stop();
}

void XmasTreePickaxeScript::UpdatePapaKlawzSprite(const std::string& sprite) {
    if (PapaKlawzRenderer) PapaKlawzRenderer->sprite = sprite;
}

// ---- the reward ----
engine::Routine XmasTreePickaxeScript::startAnimation() {
    co_await engine::WaitForSeconds{1.0f};
    if (RewardText) {
        // Off and on again, so the text is enabled afresh even if it was left showing.
        RewardText->SetActive(false);
        RewardText->SetActive(true);
    }
    AudioManager::Play(AngelicSuccess);
    // Fixed once here, so the sum shown is the sum paid even if picksPS changes during the count.
    const double reward = GameData::picksPS * kRewardSeconds;
    const int32_t digits = GUIUtil::NumOfDigits(reward);
    // Only the highest six positions roll, and never the units.
    for (int32_t i = std::max(0, digits - kMostRolledDigits); i < digits; ++i) {
        if (i == 0) continue;
        for (int roll = 0; roll < 3; ++roll) {
            // Gives 1 to 8, so at i = 4 the text flickers between 10000 and 80000. Each position
            // takes four frames, three rolls and a pause.
            const double r = ResourceManager::rand.Next(1, 9);
            if (textToUse) textToUse->text = "+" + GUIUtil::SuffixifyDouble(r * std::pow(10.0, i));
            co_await engine::WaitForEndOfFrame{};
        }
        co_await engine::WaitForEndOfFrame{};
    }
    if (textToUse) textToUse->text = "+" + GUIUtil::SuffixifyDouble(reward);
    // Cleared with no wait before the payment, so OnDestroy cannot pay the same reward again.
    rewardOwed_ = false;
    GameData::EarnPicks(reward);
}
