/*
 * Raises a shield at Active and takes it down at End. raiseShield shows the spinning shield and
 * its looped sound at once, and a second later sets ShouldEnableShieldTapping. From then on Update
 * makes a piece whenever the area is held and the gap has passed. The looped sound's source is
 * borrowed from AudioManager, so both CleanUp and OnDestroy give it back.
 */
#include "powers/StonebracePickaxeScript.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "mining/TapClickArea.h"
#include "pickaxes/PickaxePowerController.h"
#include "powers/PowerPartsKit.h"

using PPC = PickaxePowerController;

void StonebracePickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &StonebracePickaxeScript::CheckPickaxePower));
}

void StonebracePickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &StonebracePickaxeScript::CheckPickaxePower));
    // A source lent for the loop would otherwise stay lent for good.
    if (InterruptableAudioSource) AudioManager::ReturnInterruptableAudioSource(InterruptableAudioSource);
    // Cleared along with the return, so the same source is not handed back twice.
    InterruptableAudioSource = nullptr;
}

void StonebracePickaxeScript::CheckPickaxePower(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartCoroutine(raiseShield());
    else if (state == PPC::PowerState::End) CleanUp();
}

engine::Routine StonebracePickaxeScript::raiseShield() {
    PowerPartsKit::SetShown(SpinningShield, true);
    AudioManager::Play(CinderMoveAudioClip);
    // Takes a source only when none is held; overwriting the pointer would lose the earlier one.
    if (!InterruptableAudioSource) InterruptableAudioSource = AudioManager::GetInterruptableAudioSource();
    if (engine::AudioSource* source = InterruptableAudioSource) {
        source->set_clip(MovingShieldAudioClip);
        source->set_loop(true);
        source->Play();
    }
    co_await engine::WaitForSeconds{1.0f};
    AudioManager::Play(ShingAudioClip);
    PowerPartsKit::SetShown(ShieldParticles, true);
    // Set last, after the wait, so pieces cannot fly before the shield is fully up.
    ShouldEnableShieldTapping = true;
}

void StonebracePickaxeScript::CleanUp() {
    // The shield must not come up after its end.
    StopAllCoroutines();
    // Also right when End comes within the first second, as the source is taken before the wait.
    if (InterruptableAudioSource) AudioManager::ReturnInterruptableAudioSource(InterruptableAudioSource);
    InterruptableAudioSource = nullptr;
    PowerPartsKit::SetShown(SpinningShield, false);
    ShouldEnableShieldTapping = false;
    PowerPartsKit::SetShown(ShieldParticles, false);
}

void StonebracePickaxeScript::Update() {
    // The power's state is tested besides the flag, so no piece appears once the state has moved
    // on from Active.
    if (!TapClickArea::CurrentlyTapped || !ShouldEnableShieldTapping || PPC::CurrentPowerState() != PPC::PowerState::Active) return;
    // Compares game time, so slow motion stretches the gap. After a piece at 10.0, a hold at 10.2
    // is too early and one at 10.3 makes the next.
    if (engine::Time::time - lastTouchTime <= kPieceGap) return;
    lastTouchTime = engine::Time::time;
    summonShield();
}

void StonebracePickaxeScript::summonShield() {
    if (!ShieldPiece) return;
    engine::GameObject* piece = engine::Object::Instantiate(*ShieldPiece);
    piece->transform()->localPosition = {0, 0, 0};
    // Each piece starts at the same spot, so the random turn is what spreads them: a draw of 0.25
    // gives 90 degrees.
    const float angle = 360.0f * static_cast<float>(ResourceManager::rand.NextDouble());
    piece->transform()->localRotation = engine::Quaternion::Euler(0, 0, angle);
    ++piecesMade;
}
