#pragma once
// Sound: clips of float samples, audio sources (components that play clips), and the listener with
// the master volume and a global pitch. The mixer (AudioMixer.h) turns every playing source into
// the output buffer on the output device's thread.
//
// Threads: everything a source plays (clip, volume, pitch, loop, play state, playhead, filter) is
// guarded by the mixer's lock, so the main thread changes it through the accessors below while
// the device thread mixes. A source's filter runs on the device thread, inside that lock.
//
// Placeholder sound: no audio content ships with the game, so every path under "Audio/" resolves
// to a short clip generated from the path alone (a tone, a chirp or a noise burst whose pitch and
// length are hashed from the name): every sound is audible and tells itself apart from the others.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {

class AudioClip : public Asset {
public:
    int32_t sampleRate = 44100;
    int32_t channels = 1;
    std::vector<float> samples;  // interleaved, channels per frame

    int32_t frames() const { return channels > 0 ? static_cast<int32_t>(samples.size() / channels) : 0; }
    // Seconds at normal pitch.
    float length() const { return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f; }

    static std::shared_ptr<AudioClip> Create(std::string name, int32_t channels, int32_t sampleRate,
                                             std::vector<float> samples);
    // The generated clip for a name: the same name always gives the same samples.
    static std::shared_ptr<AudioClip> Placeholder(const std::string& name);
    // Makes every path under "Audio/" resolve to its placeholder clip (Resources forgets loaders
    // when reset, so whoever needs the clips registers it; registering again is harmless).
    static void RegisterPlaceholderLoader();
    static constexpr const char* kPathPrefix = "Audio/";
};

class AudioSource : public Component {
public:
    // Processes the source's own buffer of interleaved samples (sampleCount = frames × channels)
    // on the device thread, after the source has rendered it and before it is mixed in. It runs
    // inside the mixer's lock, so it must not call back into any source.
    using Filter = std::function<void(float* data, int sampleCount, int channels)>;

    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip() const;
    void set_clip(std::shared_ptr<AudioClip> c);
    float volume() const;
    void set_volume(float v);  // clamped to 0..1
    float pitch() const;
    void set_pitch(float p);
    bool loop() const;
    void set_loop(bool l);

    bool playOnAwake = true;   // plays the clip whenever the source becomes active and enabled
    float dopplerLevel = 1.0f; // kept for the callers that reset it; there is no 3D sound

    // Plays the clip from the start (only while active and enabled: a pooled source waiting inactive stays silent).
    void Play();
    void Stop();  // also ends the one-shots
    void Pause();
    void UnPause();
    // Another clip overlaid on this source, at volume × volumeScale, not affecting clip or time.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    // The clip or a one-shot is sounding (not while paused).
    bool isPlaying() const;
    // Playhead of the clip in seconds; it advances with the frames mixed.
    float time() const;
    void set_time(float seconds);

    void SetFilter(Filter filter);  // an empty filter removes it
    bool HasFilter() const;

    // What the source last mixed, for a picture of its sound (a spectrum): kept, up to
    // kOutputHistoryFrames frames of the output's channels, only while asked for.
    static constexpr int kOutputHistoryFrames = 16384;
    void KeepOutput(bool keep);
    // The last out.size() samples of one output channel (0 left, 1 right), oldest first; zeros
    // for what was not mixed yet (or not kept). Any thread.
    void GetOutputData(std::vector<float>& out, int channel) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    friend class AudioMixer;
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0;  // frames into the clip
        float gain = 1;       // volumeScale for one-shots
    };
    // Device thread, under the mixer's lock: adds this source's frames to out.
    void MixInto(float* out, std::vector<float>& scratch, int frames, int channels, int outputRate);
    bool SoundingLocked() const;

    Voice main_;
    std::vector<Voice> oneShots_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    Filter filter_;
    // The kept output, interleaved, as a ring: history_ holds kOutputHistoryFrames frames of
    // historyChannels_ channels, historyEnd_ the frame after the newest.
    std::vector<float> history_;
    int historyChannels_ = 0;
    size_t historyEnd_ = 0;
};

// The ear of the scene. Its volume is the master volume of all sound; its pitch multiplies the
// pitch of every source.
class AudioListener : public Component {
public:
    static inline std::atomic<float> volume{1.0f};
    static inline std::atomic<float> pitch{1.0f};

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace engine
