/*
 * Sums the sounding sources into the output buffer. One process-wide state keeps the source list,
 * output format and shared scratch buffer under a single mutex; the frame count is atomic and read
 * without it. A mix clears the buffer, lets each sounding source add its frames, then applies the
 * master volume. The mutex is not recursive, so code already holding it must not call a function
 * here that locks.
 */
#include "engine/AudioMixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/Audio.h"

namespace engine {
namespace {

struct MixerState {
    std::mutex mutex;
    std::vector<AudioSource*> sources;  // every live source, in creation order
    std::vector<float> scratch;         // one source's buffer, reused by every mix
    int sampleRate = AudioMixer::kDefaultSampleRate;
    int channels = AudioMixer::kDefaultChannels;
    std::atomic<int64_t> mixedFrames{0};
};

MixerState& M() {
    static MixerState m;
    return m;
}

} // namespace

std::mutex& AudioMixer::Lock() { return M().mutex; }

void AudioMixer::Add(AudioSource* source) { M().sources.push_back(source); }

void AudioMixer::Remove(AudioSource* source) {
    auto& s = M().sources;
    s.erase(std::remove(s.begin(), s.end(), source), s.end());
}

void AudioMixer::SetOutputFormat(int sampleRate, int channels) {
    std::lock_guard lock(M().mutex);
    M().sampleRate = std::max(1, sampleRate);
    M().channels = std::clamp(channels, 1, 8);
}

int AudioMixer::outputSampleRate() {
    std::lock_guard lock(M().mutex);
    return M().sampleRate;
}

int AudioMixer::outputChannels() {
    std::lock_guard lock(M().mutex);
    return M().channels;
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    auto& m = M();
    std::lock_guard lock(m.mutex);
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(m.channels);
    std::fill(out, out + count, 0.0f);
    for (AudioSource* source : m.sources)
        if (source->SoundingLocked()) source->MixInto(out, m.scratch, frames, m.channels, m.sampleRate);
    // Volume and limit act on the finished sum, so sources clip only if the scaled total does: a
    // sum of 1.6 leaves as 0.8 at volume 0.5, and as 1 at full volume.
    const float master = std::clamp(AudioListener::volume.load(), 0.0f, 1.0f);
    for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i] * master, -1.0f, 1.0f);
    m.mixedFrames += frames;
}

int64_t AudioMixer::MixedFrames() { return M().mixedFrames.load(); }

void AudioMixer::ResetForTests() {
    SetOutputFormat(kDefaultSampleRate, kDefaultChannels);
    AudioListener::volume = 1.0f;
    AudioListener::pitch = 1.0f;
    M().mixedFrames = 0;
}

size_t AudioRecorder::Record(int frames) {
    const size_t start = samples.size();
    if (frames <= 0) return start;
    samples.resize(start + static_cast<size_t>(frames) * static_cast<size_t>(AudioMixer::outputChannels()));
    // The pointer is taken after the resize, which may have moved the samples.
    AudioMixer::Mix(samples.data() + start, frames);
    return start;
}

// Gives 0 when `from` is at or past the end.
float AudioRecorder::Peak(size_t from) const {
    float peak = 0;
    for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

} // namespace engine
