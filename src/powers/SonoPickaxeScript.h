#pragma once
// The Sono pickaxe's power turns into music: a build-up loop while the meter is nearly full, a
// record that spins onto one of three tracks at activation, and while the track plays every beat
// breaks a block and shakes the camera. The tracks heard are kept in the save (PickaxeController).
// SonoRecordScript is the spinning record, driven by its animation's events.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"
#include "powers/SonoAudioTracks.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine
class PowerShape;
class RhythmVisualizator;
class SonoRecordScript;

// SonoAudioTracks (the tracks) is SonoAudioTrackIds'.
class SonoPickaxeScript : public engine::Component, public SonoAudioTrackIds {
public:
    // The record's track rings out with the light down to this share.
    static constexpr float kPlayingLight = 0.3f;

    std::shared_ptr<engine::AudioClip> LevelBuildUp, RecordRewind, RecordScratch;
    std::vector<SonoAudioTracks> AudioRecordLabels;
    // Each slot's label look, as its colour.
    std::vector<engine::Color> AudioRecordMaterials;
    std::vector<std::shared_ptr<engine::AudioClip>> AudioRecordSounds;
    // Beats per second of each slot.
    std::vector<float> AudioRecordBpm;
    engine::Handle<engine::GameObject> MusicTrail;
    engine::Handle<SonoRecordScript> RecordScript;
    engine::Handle<engine::GameObject> SonoParticleEffect;
    engine::Handle<RhythmVisualizator> RhythmScript;
    engine::AudioSource* InterruptableAudioSource = nullptr;
    bool beat = false;
    bool isPlaying = false;
    bool hasActive = false;

    void CheckPickaxePowerEvent(PickaxePowerStates::PowerState state);
    void CallbackWithSongToPlay(SonoAudioTracks track);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void ReturnSource();
    engine::Routine BeatCounter(float rate);
    engine::Routine Drop();
    // What this power has changed until its end: the light dimmed, the swinging paused.
    bool dimmed_ = false, swingPaused_ = false;
};

class SonoRecordScript : public engine::Component {
public:
    std::vector<SonoPickaxeScript::SonoAudioTracks> AudioRecordLabels;
    std::vector<engine::Color> AudioRecordMaterials;
    std::function<void(SonoPickaxeScript::SonoAudioTracks)> Callback;
    engine::Handle<PowerShape> thisRenderer;
    int32_t lastRandomIndex = 0;

    // Bound to the spin animation: a new label shows at each draw; the last one is the track.
    void UpdateRandomTrack();
    void SetRandomTrackComplete();

protected:
    bool WantsUpdate() const override { return false; }
};
