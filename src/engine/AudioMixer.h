#pragma once
// Mixes every playing audio source into one interleaved float buffer. The output device calls
// Mix on its own thread; tests mix through AudioRecorder on the main thread and read the samples.
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

class AudioSource;

class AudioMixer {
public:
    static constexpr int kDefaultSampleRate = 44100;
    static constexpr int kDefaultChannels = 2;

    // The format of the buffers Mix fills; the output device sets what it obtained.
    static void SetOutputFormat(int sampleRate, int channels);
    static int outputSampleRate();
    static int outputChannels();

    // Fills out (frames × channels samples) with the sum of every playing source, times the
    // listener's volume, limited to -1..1; advances the playing sources by those frames.
    static void Mix(float* out, int frames);
    // Frames mixed since start (or the last reset).
    static int64_t MixedFrames();

    // Guards everything a source plays; held while mixing.
    static std::mutex& Lock();

    // Output format, listener volume and pitch and the frame count back to their defaults.
    static void ResetForTests();

private:
    friend class AudioSource;
    static void Add(AudioSource* source);     // caller holds the lock
    static void Remove(AudioSource* source);  // caller holds the lock
};

// An output that keeps what it mixed: for tests and for writing sound to a file.
class AudioRecorder {
public:
    // Mixes that many frames and appends them to samples; returns the new part's first index.
    size_t Record(int frames);
    void Clear() { samples.clear(); }
    int channels() const { return AudioMixer::outputChannels(); }
    // Largest absolute sample from index `from` on.
    float Peak(size_t from = 0) const;

    std::vector<float> samples;
};

} // namespace engine
