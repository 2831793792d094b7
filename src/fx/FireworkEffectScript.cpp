/*
 * Runs the firework pickaxe's show from the power events: a level-up sets out a row of rockets,
 * the active power darkens the light, adds a camera and turns hits into shots, and its end undoes
 * this. Each rocket listens to the same power event for itself, launching after a random wait when
 * the power becomes active and destroying itself at the top or at cooldown. Both classes subscribe
 * in Start and must unsubscribe in OnDestroy, since the events outlive them.
 */
#include "fx/FireworkEffectScript.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "fx/MasterLightScript.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataPicks.h"

using PPC = PickaxePowerController;

namespace {

using HitHandler = engine::Delegate<void(double, const std::string&, bool, double)>;

void FadeLight(float from, float to) {
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(from, to, false);
}

// The empty check must come first, as there would be no index to draw from an empty list.
void PlayAnyOf(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, float delay) {
    if (clips.empty()) return;
    AudioManager::Play(clips[static_cast<size_t>(ResourceManager::rand.Next(0, static_cast<int32_t>(clips.size())))], delay);
}

} // namespace

void FireworkEffectScript::Start() {
    PPC::PickaxePowerEvent.Add({this, &FireworkEffectScript::CheckPowerState});
    PPC::PickaxePowerTransitionEvent.Add({this, &FireworkEffectScript::CheckPowerTransition});
}

// The object may go while the power is still active, so the hit handlers come off here too and the
// light is sent back to full without waiting for End.
void FireworkEffectScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove({this, &FireworkEffectScript::CheckPowerState});
    PPC::PickaxePowerTransitionEvent.Remove({this, &FireworkEffectScript::CheckPowerTransition});
    ListenToHits(false);
    FadeLight(1, 1);
}

void FireworkEffectScript::ListenToHits(bool on) {
    // Built afresh on each call; removal works by matching the object and method, so both must be
    // the same as when it was added.
    const HitHandler hit(this, &FireworkEffectScript::OnHit);
    if (on) {
        GameData::TouchPickEvent.Add(hit);
        GameData::SwingPickEvent.Add(hit);
    } else {
        GameData::TouchPickEvent.Remove(hit);
        GameData::SwingPickEvent.Remove(hit);
    }
}

void FireworkEffectScript::CheckPowerTransition(PPC::PowerStateTransition transition) {
    // The flag allows one row of rockets per power cycle: further level-ups add none until End
    // clears it.
    if (transition != PPC::PowerStateTransition::LevelUp || hasChildrenFireworkSpawned || !FireworkModel) return;
    for (float x : FireworkModelXPositions) {
        engine::GameObject* rocket = Instantiate(*FireworkModel, transform());
        if (FireworkObjectScript* script = rocket ? rocket->GetComponent<FireworkObjectScript>() : nullptr) script->PlaceAt(x);
    }
    hasChildrenFireworkSpawned = true;
}

void FireworkEffectScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        FadeLight(1, 0);
        if (FireworkCamera) FireworkCameraInstance = Instantiate(*FireworkCamera);
        ListenToHits(true);
    } else if (state == PPC::PowerState::End) {
        // The camera rig stays for kCameraLingerSeconds after the power ends, while the light
        // starts to return at once.
        if (engine::GameObject* rig = FireworkCameraInstance.get()) Destroy(rig, kCameraLingerSeconds);
        FadeLight(0, 1);
        ListenToHits(false);
        hasChildrenFireworkSpawned = false;
    }
}

void FireworkEffectScript::OnHit(double, const std::string&, bool, double) {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    // Only a hit that fires moves lastHitTime, so rapid tapping can't hold shots back forever. If
    // the gap were 0.2 s, hits at 0, 0.1 and 0.25 s would fire the first and third. Real time
    // keeps the gap the same when game time is slowed or paused.
    if (now - lastHitTime < kShotGapSeconds) return;
    lastHitTime = now;
    PlayAnyOf(FireworkShootUpClips, 0);
    // The bang is scheduled now with the same delay that FireworkBurst::RiseSeconds returns;
    // changing the constant moves sound and picture together.
    PlayAnyOf(FireworkExplosionClips, kExplosionSoundDelay);
    if (FireworkEffect)
        if (engine::GameObject* burst = Instantiate(*FireworkEffect, transform())) Destroy(burst, kBurstSeconds);
}

// Moves the rocket to its column at its present height, then slides it to initPositionY, where the
// fuse starts to sound. The handle covers a rocket destroyed on the way.
void FireworkObjectScript::PlaceAt(float x) {
    engine::Transform* t = transform();
    t->localPosition = {x, t->localPosition.y, 0};
    engine::Handle<FireworkObjectScript> self = this;
    engine::Tween::MoveLocal(gameObject(), {x, initPositionY, 0}, kMoveSeconds).setOnComplete([self] {
        if (FireworkObjectScript* rocket = self.get(); rocket && rocket->FuseClip) AudioManager::Play(rocket->FuseClip);
    });
}

void FireworkObjectScript::Start() {
    startYPosition = transform()->localPosition.y;
    PPC::PickaxePowerEvent.Add({this, &FireworkObjectScript::CheckPowerState});
    PickaxeController::PickaxeSwitched.Add({this, &FireworkObjectScript::OnPickaxeSwitched});
}

void FireworkObjectScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove({this, &FireworkObjectScript::CheckPowerState});
    PickaxeController::PickaxeSwitched.Remove({this, &FireworkObjectScript::OnPickaxeSwitched});
}

void FireworkObjectScript::CheckPowerState(PPC::PowerState state) {
    // Cooldown removes a rocket even if it is still waiting or climbing, so none is left standing
    // for the next cycle.
    if (state == PPC::PowerState::Active) StartCoroutine(Launch());
    else if (state == PPC::PowerState::Cooldown) Destroy(gameObject());
}

engine::Routine FireworkObjectScript::Launch() {
    // Each rocket draws its own share of kMaxLaunchWait, so a row goes up raggedly rather than all
    // at once.
    co_await engine::WaitForSeconds{static_cast<float>(ResourceManager::rand.NextDouble()) * kMaxLaunchWait};
    if (LaunchClip) AudioManager::Play(LaunchClip);
    // Read after the wait, so that the climb keeps the x and z the rocket has at that moment.
    const engine::Vector3 at = transform()->localPosition;
    engine::Handle<FireworkObjectScript> self = this;
    // The slide from PlaceAt may still be running and would pull against the climb. The cancel
    // covers the whole object, so it has to come before the new tween is made.
    engine::Tween::Cancel(gameObject());
    engine::Tween::MoveLocal(gameObject(), {at.x, launchYHeight, at.z}, kMoveSeconds).setOnComplete([self] {
        FireworkObjectScript* rocket = self.get();
        if (!rocket) return;
        if (rocket->ExplosionClip) AudioManager::Play(rocket->ExplosionClip);
        Destroy(rocket->gameObject());
    });
}
