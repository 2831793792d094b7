#pragma once
// Plays every game sound. Fire-and-forget sounds take one of 100 pooled one-shot sources for the
// clip's length; looping or stoppable sounds borrow one of 10 interruptible sources and give it
// back. Both pools are first in, first out. A global pitch (set with the time scale) follows every
// pooled source that has been used. Each pooled source carries a bit-crusher for the Retro pickaxe.
//
// Also here: the small scene components that play sounds for objects and animation states.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/ResourceManager.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Template;
} // namespace engine

// Quantises the samples of its object's audio source and holds each value for a number of frames,
// on the audio thread, while enabled. The parameters are read once per buffer, so a change made
// on the main thread takes effect from the next buffer; the held values belong to the audio thread.
class Bitcrusher : public engine::Component {
public:
    std::atomic<int32_t> bitdepth{30};
    std::atomic<int32_t> sampleRateReduction{1};
    std::atomic<float> volume{1.0f};
    std::atomic<float> dryWet{1.0f};
    float leftholdValue = 0;
    float rightholdValue = 0;
    int32_t holdCount = 0;
    int32_t bitDepthRetro = 8;
    int32_t sampleRateReductionRetro = 11;
    int32_t bitDepthDefault = 30;
    int32_t sampleRateReductionDefault = 1;

    // The last bit-crusher that started.
    static engine::SingleInstance<Bitcrusher> bitCrusherInstance;

    static void RetroEffect(bool shouldEnable);
    void retroEffect(bool shouldEnable);

    // One buffer of interleaved samples (sampleCount = frames × channels).
    void OnAudioFilterRead(float* data, int sampleCount, int channels);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Handle<engine::AudioSource> hooked_;
};

// The behaviour of one pooled source: it follows the global pitch, the ocean effect's underwater
// sound and the Retro pickaxe's bit-crusher. From its first activation on it follows their
// changes also while it sits free, so a source taken later already sounds right.
class AudioPoolChildScript : public engine::Component {
public:
    engine::Handle<engine::AudioSource> ThisAudioSource;
    engine::Handle<Bitcrusher> BitCrusherScript;
    // The engine has no low-pass or distortion filter yet: their switches are kept here.
    bool ChildAudioLowPassFilterEnabled = false;
    bool ChildAudioDistortFilterEnabled = false;
    float OceanVolume = 0.5f;

    void UpdatePitch(float pitch);
    void ShouldEnableOceanAudioFilters(bool status);
    // The bit-crusher is on exactly while the equipped pickaxe is Retro.
    void CheckSpecialPickaxe();

    void OnEnable() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    bool subscribed_ = false;
};

class AudioManager : public engine::Component {
public:
    static constexpr int32_t AUDIO_SOURCE_POOL_COUNT = 100;
    static constexpr int32_t INTERRUPTABLE_AUDIO_SOURCE_POOL_COUNT = 10;

    static engine::SingleInstance<AudioManager> _instance;
    static engine::Event<float> PitchChange;
    static float m_globalPitchSetting;
    static float GlobalPitchSetting() { return m_globalPitchSetting; }
    // Raises PitchChange with the new value, then keeps it.
    static void set_GlobalPitchSetting(float value);

    // The free sources.
    std::deque<engine::Handle<engine::AudioSource>> AudioSourcePool;
    std::deque<engine::Handle<engine::AudioSource>> InterruptableAudioSourcePool;
    // What each pooled source is made from; a source with a bit-crusher and a pool script when
    // the scene sets none.
    std::shared_ptr<engine::Template> pooledSourceTemplate;
    std::shared_ptr<engine::AudioClip> RunicAdd;
    std::vector<std::shared_ptr<engine::AudioClip>> RunicRemove;

    // The label's clip is looked up now; with a delay above 0 it plays after that many seconds
    // of game time (the sound setting and a free source are checked then).
    static void Play(ResourceManager::AudioLabel aSelection, float delay = 0.0f);
    static void Play(std::shared_ptr<engine::AudioClip> aClip, float delay = 0.0f);
    // At most 3 times, 0.1 s apart.
    static void PlayRepeated(std::shared_ptr<engine::AudioClip> audioClip, int32_t iterations);
    // A source of the caller's own until given back, or null when all 10 are lent.
    static engine::AudioSource* GetInterruptableAudioSource();
    // Gives a borrowed source back: stopped, reset and free again from the next frame. A source
    // that is not lent (given back already) is left alone.
    static void ReturnInterruptableAudioSource(engine::AudioSource* audioSourceToDisable);
    static void PlayRunicAdd();
    static void PlayRunicRemove();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The global pitch back to 1, no subscribers, no instance.
    static void ResetForTests();

protected:
    bool WantsUpdate() const override { return false; }

private:
    static std::shared_ptr<engine::Template> DefaultPooledSourceTemplate();
    static engine::AudioSource* TakeFree(std::deque<engine::Handle<engine::AudioSource>>& pool);
    void playMain(std::shared_ptr<engine::AudioClip> clip);
    engine::Routine playDelayed(std::shared_ptr<engine::AudioClip> clip, float delay);
    engine::Routine delayedSetInactive(engine::Handle<engine::AudioSource> source, float seconds, bool interruptable);

    std::vector<engine::AudioSource*> lent_;
};

// Plays a clip when it starts (after a delay; optionally on a borrowed interruptible source), and
// offers play entry points to scene and animation events.
class AudioDelayPlay : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> AudioClipToPlay;
    float DelayToPlayAudioClip = 0;
    bool IsInterruptableAudioSource = false;
    bool IsLoop = false;
    engine::Handle<engine::AudioSource> audioSourceToUse;
    engine::Handle<engine::AudioSource> interruptableAudioSourceInstance;

    void Start() override;
    void OnDestroy() override;
    void AudioPlay(std::shared_ptr<engine::AudioClip> clip);
    // A source held from an earlier call is stopped and given back first.
    void PlayInterruptableAudio(std::shared_ptr<engine::AudioClip> clip);
    void PlayerInterruptableAudioLoop(std::shared_ptr<engine::AudioClip> clip);
    void StopInterruptableAudio();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void BorrowAndPlay(std::shared_ptr<engine::AudioClip> clip, bool loop);
    engine::Routine DelayedStart(float delay);
};

// Plays its clips one after another on the object's own source, each after its delay.
class AudibleSFX : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> EffectsToPlay;
    std::vector<float> Delays;
    engine::Handle<engine::AudioSource> AudioSourceToUse;

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine PlayAll();
};

// Plays a sound when the object's animator enters the named state; an interruptible sound stops
// when it leaves it.
class AudioOnStateChangeBehavior : public engine::Component {
public:
    std::string StateName;
    std::shared_ptr<engine::AudioClip> AudioToPlay;
    bool ShouldBeInterruptableAudio = false;
    engine::Handle<engine::AudioSource> InterruptableAudioSource;

    void OnStateEnter(const std::string& state);
    void OnStateExit(const std::string& state);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Handle<engine::Animator> animator_;
};

class AudioRandomPlayHelper : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> AudioClips;
    void PlayRandomAudioClip();

protected:
    bool WantsUpdate() const override { return false; }
};
