/*
 * Follows the power's states through a shared event: the build-up loop starts at LevelTwo, the
 * record spins at Active, and End undoes what the power changed. The record reports its last draw
 * to CallbackWithSongToPlay, which starts the track and two coroutines. BeatCounter raises the
 * beat flag at the track's rate and Drop spends it on a broken block; both run for as long as
 * isPlaying holds. Swing tracking and the scene's light are shared with the rest of the game, so
 * private flags record when this script has changed them.
 */
#include "powers/SonoPickaxeScript.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/CameraShaker.h"
#include "engine/Delegate.h"
#include "engine/Random.h"
#include "fx/MasterLightScript.h"
#include "fx/RhythmVisualizator.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "powers/PowerShape.h"
#include "progression/Achievements.h"

using PPC = PickaxePowerController;

namespace {
constexpr engine::Vector3 kBeatShakeMove{0.4f, 0.15f, 0};

void SetLightSonoPickaxeScript(float from, float to, bool reset) {
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(from, to, reset);
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

} // namespace

// ---- the power ----

void SonoPickaxeScript::Start() {
    // The event is static and outlives this component, so OnDestroy has to remove the same object
    // and method pair.
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &SonoPickaxeScript::CheckPickaxePowerEvent));
}

void SonoPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &SonoPickaxeScript::CheckPickaxePowerEvent));
    ReturnSource();
    // Swapped away mid-power: the light and the swinging come back with the model gone.
    if (dimmed_)
        if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
    // Restored only if this script paused it, so that losing the pickaxe outside a power leaves a
    // value set elsewhere alone.
    if (swingPaused_) PickaxeScript::ShouldTrackSwinging = true;
}

// Clearing the pointer makes a second call do nothing, which lets activation, End and destruction
// each call this without tracking who came first.
void SonoPickaxeScript::ReturnSource() {
    // Returned once: at activation, or at the end or destruction if the activation never came.
    if (InterruptableAudioSource) AudioManager::ReturnInterruptableAudioSource(InterruptableAudioSource);
    InterruptableAudioSource = nullptr;
}

void SonoPickaxeScript::CheckPickaxePowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::LevelTwo) {
        // The meter repeats LevelTwo every second and after every charging break.
        if (isPlaying) return;
        // Raised here and lowered at End. Both coroutines loop on it, so it must already be true
        // when the record reports its track.
        isPlaying = true;
        Show(MusicTrail.get(), true);
        if (!InterruptableAudioSource) InterruptableAudioSource = AudioManager::GetInterruptableAudioSource();
        if (engine::AudioSource* source = InterruptableAudioSource) {
            source->set_clip(LevelBuildUp);
            source->set_loop(true);
            source->Play();
        }
    } else if (state == PPC::PowerState::Active) {
        if (RhythmVisualizator* visualiser = RhythmScript.get()) visualiser->PlaceBesideField();
        ReturnSource();
        // Swings stay untracked while the record spins; CallbackWithSongToPlay turns them back on,
        // or End does if no track was reported.
        PickaxeScript::ShouldTrackSwinging = false;
        swingPaused_ = true;
        if (SonoRecordScript* record = RecordScript.get()) {
            // Labels and colours go over together because the record draws one index and uses it
            // in both lists.
            record->AudioRecordLabels = AudioRecordLabels;
            record->AudioRecordMaterials = AudioRecordMaterials;
            // The callback can be run after this script is destroyed, so it holds a handle and
            // tests it instead of keeping a bare pointer.
            engine::Handle<SonoPickaxeScript> self(this);
            record->Callback = [self](SonoAudioTracks track) {
                if (self) self->CallbackWithSongToPlay(track);
            };
            // Switched on last: the animation's events read the lists and the callback set above.
            record->gameObject()->SetActive(true);
        }
        AudioManager::Play(RecordRewind);
    } else if (state == PPC::PowerState::End) {
        PickaxeScript::ShouldTrackSwinging = true;
        // With both flags down, a later OnDestroy has nothing left to restore.
        swingPaused_ = dimmed_ = false;
        beat = false;
        // Does not stop the coroutines at once. Each leaves its loop the next time it tests the
        // flag after its current wait.
        isPlaying = false;
        ReturnSource();
        if (RhythmVisualizator* visualiser = RhythmScript.get()) visualiser->gameObject()->SetActive(false);
        Show(SonoParticleEffect.get(), false);
        if (SonoRecordScript* record = RecordScript.get()) record->gameObject()->SetActive(false);
        Show(MusicTrail.get(), false);
        SetLightSonoPickaxeScript(kPlayingLight, 1.0f, true);
        AudioManager::Play(RecordScratch);
    }
}

// Runs when the record settles. Starting Drop before hasActive is set does no harm, since Drop
// waits for the end of a frame before it first reads the flags.
void SonoPickaxeScript::CallbackWithSongToPlay(SonoAudioTracks track) {
    StartCoroutine(Drop());
    PickaxeScript::ShouldTrackSwinging = true;
    swingPaused_ = false;
    hasActive = true;
    Show(SonoParticleEffect.get(), true);
    SetLightSonoPickaxeScript(1.0f, kPlayingLight, false);
    dimmed_ = true;
    // The lists are parallel: the slot of the matching label also picks the sound and the rate. A
    // sound or rate list that is too short is skipped for that slot. The loop does not stop at a
    // match, so a label listed twice would start two beat counters and leave the later clip in
    // place; keep labels unique.
    for (size_t i = 0; i < AudioRecordLabels.size(); ++i) {
        if (AudioRecordLabels[i] != track) continue;
        if (RhythmVisualizator* visualiser = RhythmScript.get(); visualiser && i < AudioRecordSounds.size()) {
            visualiser->audioClipToPlay = AudioRecordSounds[i];
            // The bars' own beat keeps the track's time.
            if (i < AudioRecordBpm.size()) visualiser->BPM = AudioRecordBpm[i] * 60.0f;
        }
        if (i < AudioRecordBpm.size()) StartCoroutine(BeatCounter(AudioRecordBpm[i]));
    }
    // Activated after the clip and BPM are in place, so it starts with this track's values.
    if (RhythmVisualizator* visualiser = RhythmScript.get()) visualiser->gameObject()->SetActive(true);
    auto& heard = PickaxeController::SonosTracksHeard;
    // A track is added once however often it plays. The achievement check comes after, so that it
    // counts this one too.
    if (std::find(heard.begin(), heard.end(), track) == heard.end()) heard.push_back(track);
    Achievements::SonoMusicCheck();
}

// Holds beat down for 1 / rate seconds, then up until the end of that frame: a rate of 2 gives a
// beat about every half second. The rate is a divisor and must be above 0.
engine::Routine SonoPickaxeScript::BeatCounter(float rate) {
    while (isPlaying) {
        beat = false;
        co_await engine::WaitForSeconds{1.0f / rate};
        beat = true;
        co_await engine::WaitForEndOfFrame{};
    }
}

engine::Routine SonoPickaxeScript::Drop() {
    while (isPlaying) {
        co_await engine::WaitForEndOfFrame{};
        // isPlaying is tested again after the wait, so a beat that a still waiting BeatCounter
        // raises after End breaks nothing.
        if (!beat || !hasActive || !isPlaying) continue;
        BlockLevelManager::BreakBlocks(1, 0.0f, false, "", false);
        if (engine::CameraShaker* shaker = engine::CameraShaker::Instance())
            shaker->ShakeOnce(0.8f, 10.0f, 0.01f, 0.01f, kBeatShakeMove, {});
        // One break per beat, even if this routine is resumed again before the beat clears.
        beat = false;
    }
}

// ---- the record ----

void SonoRecordScript::UpdateRandomTrack() {
    if (AudioRecordMaterials.empty()) return;
    // Kept in a member because SetRandomTrackComplete reports this same slot, which makes the
    // colour last shown and the track played agree.
    lastRandomIndex = engine::Random::Range(0, static_cast<int32_t>(AudioRecordMaterials.size()));
    if (PowerShape* label = thisRenderer.get()) label->color = AudioRecordMaterials[static_cast<size_t>(lastRandomIndex)];
}

void SonoRecordScript::SetRandomTrackComplete() {
    // The colours may outnumber the labels: with three colours and two labels, a draw of 2 has no
    // track and the callback is not run. Before any draw the index is 0, the first slot.
    if (lastRandomIndex < 0 || static_cast<size_t>(lastRandomIndex) >= AudioRecordLabels.size()) return;
    if (Callback) Callback(AudioRecordLabels[static_cast<size_t>(lastRandomIndex)]);
}
