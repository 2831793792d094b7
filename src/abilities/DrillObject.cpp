/*
 * Runs the machine as a small state machine, from Init through SpinningUp and Running to
 * SpinningDown. Start takes an audio source and calls ActivateDrill, which starts both the hit
 * timer and the rise; the end of the rise switches to Running. The timer calls drillBlock, which
 * counts durationTimer down and either hits the block or begins the descent. EndDrill forces that
 * same descent early, and the end of the sinking destroys the object, whose OnDestroy gives the
 * audio source back.
 */
#include "abilities/DrillObject.h"

#include <algorithm>

#include "abilities/Ability.h"
#include "core/AudioManager.h"
#include "core/TimerController.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "mining/BlockLevelManager.h"

namespace {
engine::Action Tick(DrillObject* d) { return {d, &DrillObject::drillBlock}; }
engine::GameObject* ChildNamed(engine::Transform* t, const char* name) {
    engine::Transform* c = t ? t->Find(name) : nullptr;
    return c ? c->gameObject() : nullptr;
}
} // namespace

void DrillObject::Awake() {
    if (auto* steam = ChildNamed(transform(), "DrillParticleSystem")) DrillSteam = steam->GetComponent<engine::ParticleEmitter>();
    if (auto* sparks = ChildNamed(transform(), "Sparks")) SparkParticleEmitter = sparks->GetComponent<engine::ParticleEmitter>();
    MainDrill = ChildNamed(transform(), "DrillObject");
    MainDrillTop = MainDrill ? ChildNamed(MainDrill->transform(), "DrillTop") : nullptr;
    BasePosition = {0, -0.226f, -1.436f};
}

void DrillObject::Start() {
    CurrentAudioSource = AudioManager::GetInterruptableAudioSource();
    ActivateDrill();
}

void DrillObject::OnDestroy() {
    // timerOn_ is still true only if the object goes before drillBlock has wound it down;
    // otherwise the timer is stopped already.
    if (timerOn_) TimerController::StopAndUnsubscribe(kTimerName, Tick(this));
    if (CurrentAudioSource) AudioManager::ReturnInterruptableAudioSource(CurrentAudioSource.get());
}

void DrillObject::ActivateDrill() {
    InitDrill();
    // With a Duration of 15 this gives 13.712 s. After 171 ticks of 0.08 s there is 0.032 s left,
    // so 171 ticks can hit and the 172nd begins the descent. Without an ability the value is
    // negative and the first tick ends the run.
    durationTimer = (drillAbility ? drillAbility->Duration : 0.0f) - kTimeShortOfInUse;
    TimerController::AddStartTimer(kTimerName, kFirstTickDelay, kTickSeconds, false, Tick(this));
    timerOn_ = true;
    // The rise takes 0.588 s against a first tick delay of 0.7 s, so the machine is meant to be in
    // place before it hits.
    engine::Tween::Move(gameObject(), BasePosition, kRiseSeconds)
        .setEase(engine::Ease::OutCirc)
        .setOnComplete([self = engine::Handle<DrillObject>(this)] {
            // The handle guards against the object being destroyed before the tween completes.
            if (self) self->StartDrillSequence();
        });
}

void DrillObject::InitDrill() {
    transform()->set_position(kBelowField);
    if (StartUpSound) AudioManager::Play(StartUpSound, 0.0f);
    if (DrillSteam) DrillSteam->emit = true;
    CurrentDrillState = DrillState::SpinningUp;
}

void DrillObject::StartDrillSequence() {
    // A run cut short before the machine arrived stays spun down.
    if (CurrentDrillState != DrillState::SpinningUp) return;
    CurrentDrillState = DrillState::Running;
    if (CurrentAudioSource) {
        CurrentAudioSource->set_clip(DrillLoop);
        CurrentAudioSource->set_loop(true);
        CurrentAudioSource->set_volume(0.1f);
        CurrentAudioSource->Play();
    }
    EnableSparkParticleSystem();
}

void DrillObject::TurnHead(float dt) {
    if (!MainDrillTop) return;
    engine::Transform* head = MainDrillTop->transform();
    head->localRotation = head->localRotation * engine::Quaternion::Euler(0, 0, RotateSpeed * dt);
}

void DrillObject::Update() {
    const float dt = engine::Time::deltaTime;
    if (CurrentDrillState == DrillState::Running) {
        // Range leaves out its upper bound, so a and b are each -1, 0 or 1. At a frame time of
        // 0.02 s a value of 1 moves the machine by 0.01. The offsets add up from frame to frame
        // and are not measured from BasePosition.
        const float a = static_cast<float>(engine::Random::Range(-1, 2));
        const float b = static_cast<float>(engine::Random::Range(-1, 2));
        RandomPosition = {std::clamp(a * 0.5f, -0.5f, 0.5f) * dt, std::clamp(b * 0.5f, -1.0f, 1.0f) * dt, 0};
        transform()->localPosition += RandomPosition;
        TurnHead(dt);
    } else if (CurrentDrillState == DrillState::SpinningDown) {
        // Each frame keeps 95 percent of the speed: 1000 degrees per second falls to 950, then
        // 902.5.
        RotateSpeed *= 0.95f;
        TurnHead(dt);
        if (CurrentAudioSource) CurrentAudioSource->set_volume(CurrentAudioSource->volume() - 0.1f * dt);
    }
}

void DrillObject::drillBlock() {
    durationTimer -= kTickSeconds;
    if (durationTimer > 0) {
        if (BlockLevelManager* field = BlockLevelManager::Instance.get()) {
            ++hits;
            field->BlockLevelHit(DamageForDrill, true, "");
        }
        return;
    }
    // EndDrill can arrive after the time ran out by itself; this check keeps the sounds and the
    // sinking from starting twice.
    if (CurrentDrillState == DrillState::SpinningDown) return;  // ended already
    if (timerOn_) TimerController::StopAndUnsubscribe(kTimerName, Tick(this));
    timerOn_ = false;
    CurrentDrillState = DrillState::SpinningDown;
    DisableSparkParticleSystem();
    if (DrillSteam) DrillSteam->emit = false;
    if (CurrentAudioSource) CurrentAudioSource->Stop();
    if (StartUpSound) AudioManager::Play(StartUpSound, 0.0f);
    // Stops a rise that is still under way, which would otherwise pull against the sinking tween.
    engine::Tween::Cancel(gameObject());
    engine::Tween::Move(gameObject(), kSinkTo, kSinkSeconds)
        .setEase(engine::Ease::InQuart)
        .setOnComplete([self = engine::Handle<DrillObject>(this)] {
            if (self) self->DeActivateDrill();
        });
}

void DrillObject::EndDrill() {
    // Any value at or below zero does: drillBlock takes off another 0.08, finds the time used up
    // and goes straight to the shutdown without a hit.
    durationTimer = -1;
    drillBlock();
}

void DrillObject::EnableSparkParticleSystem() {
    if (SparkParticleEmitter) SparkParticleEmitter->emit = true;
}

void DrillObject::DisableSparkParticleSystem() {
    if (SparkParticleEmitter) SparkParticleEmitter->emit = false;
}

void DrillObject::DeActivateDrill() { engine::Object::Destroy(gameObject()); }
