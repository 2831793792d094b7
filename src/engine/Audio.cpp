/*
 * Makes sound clips and plays them through sources that add themselves to AudioMixer. A clip is
 * interleaved float samples, either given or synthesised from a name. Playback state sits behind
 * the mixer's lock, which the accessors take for themselves; MixInto and SoundingLocked do not, so
 * their caller must hold it. MixInto renders the main voice and the one-shots into a scratch
 * buffer, runs the filter over it, adds it to the output and, when asked to, keeps a copy in a
 * ring that GetOutputData reads.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioMixer.h"

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int32_t kPlaceholderRate = 22050;

uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    // Read as unsigned char so that bytes above 127 hash alike whether or not plain char is
    // signed.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Adds one voice's frames to dst at the gain; false once a clip that does not loop has ended.
bool RenderVoice(AudioClip& clip, double& position, bool loop, float* dst, int frames, int channels, double step,
                 float gain) {
    const int32_t clipFrames = clip.frames();
    const int clipChannels = clip.channels;
    // An empty clip ends even when looping, which also keeps the wrap below from dividing by zero.
    if (clipFrames <= 0) return false;
    const float* src = clip.samples.data();
    auto sampleAt = [&](int32_t frame, int channel) -> float {
        // Interpolation asks for one frame past the last. A loop wraps to its first frame, so the
        // seam is smooth; otherwise the clip fades into silence.
        if (frame >= clipFrames) {
            if (!loop) return 0.0f;
            frame %= clipFrames;
        }
        // Mono output takes the average of the clip's channels, so nothing that sits on one side
        // is lost.
        if (channels == 1 && clipChannels > 1) {
            float sum = 0;
            for (int c = 0; c < clipChannels; ++c) sum += src[static_cast<size_t>(frame) * clipChannels + c];
            return sum / static_cast<float>(clipChannels);
        }
        // A mono clip feeds every output channel, as its last channel, 0, stands in for the ones
        // it lacks.
        return src[static_cast<size_t>(frame) * clipChannels + std::min(channel, clipChannels - 1)];
    };
    // A pitch of zero or below holds the playhead and sounds nothing.
    if (!(step > 0)) return true;
    for (int f = 0; f < frames; ++f) {
        if (position >= clipFrames) {
            if (!loop) return false;
            // Keeps the overshoot so that loops do not drift: 101.5 in a clip of 100 frames goes
            // on at 1.5.
            position = std::fmod(position, static_cast<double>(clipFrames));
        }
        const auto i0 = static_cast<int32_t>(position);
        const auto frac = static_cast<float>(position - i0);
        for (int c = 0; c < channels; ++c) {
            const float a = sampleAt(i0, c);
            const float b = sampleAt(i0 + 1, c);
            // Linear interpolation, added to what other voices left there: at position 10.25
            // between samples 0.4 and 0.8 it gives 0.4 + 0.4 * 0.25 = 0.5, times the gain.
            dst[static_cast<size_t>(f) * channels + c] += gain * (a + (b - a) * frac);
        }
        position += step;
    }
    // A clip that runs out exactly with the buffer is reported now, not one buffer later.
    if (position >= clipFrames && !loop) return false;
    return true;
}

} // namespace

// ---- clips ---------------------------------------------------------------------------------

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int32_t channels, int32_t sampleRate,
                                             std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->channels = std::max(1, channels);
    clip->sampleRate = std::max(1, sampleRate);
    clip->samples = std::move(samples);
    // Drops an incomplete last frame: 7 samples in 2 channels become 6, or 3 frames.
    clip->samples.resize(clip->samples.size() - clip->samples.size() % static_cast<size_t>(clip->channels));
    return clip;
}

// Everything about the sound comes from separate parts of the name's hash, so a name sounds the
// same in every run.
std::shared_ptr<AudioClip> AudioClip::Placeholder(const std::string& name) {
    const uint64_t h = Fnv1a(name);
    const int kind = static_cast<int>(h % 3);  // 0 tone, 1 chirp, 2 noise burst
    // Three octaves up from 220 Hz in cents, and 80 to 600 ms: no two names sound alike.
    const double freq = 220.0 * std::pow(2.0, static_cast<double>((h >> 8) % 3600) / 1200.0);
    const double seconds = 0.08 + static_cast<double>((h >> 24) % 521) * 0.001;
    const auto frames = static_cast<int32_t>(seconds * kPlaceholderRate);
    std::vector<float> samples(static_cast<size_t>(frames));
    // The lowest bit is forced on because the shift-and-xor generator below would stay at zero
    // forever if it started there.
    uint32_t noise = static_cast<uint32_t>(h >> 32) | 1u;
    float lowPass = 0;
    // The noise burst's low-pass: from 0.11 at 220 Hz (dull) to about 0.88 near 1760 Hz (bright).
    const float smoothing = static_cast<float>(std::min(1.0, freq / 2000.0));
    double phase = 0;
    for (int32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kPlaceholderRate;
        // 5 ms attack, then an exponential fall to about -40 dB at the end.
        const double envelope = std::min(1.0, t / 0.005) * std::exp(-4.6 * t / seconds);
        double value = 0;
        if (kind == 2) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Maps the 32-bit range to -1..1: 0 gives -1 and 2147483648 gives 0.
            const float white = static_cast<float>(noise) / 2147483648.0f - 1.0f;
            lowPass += smoothing * (white - lowPass);
            value = lowPass;
        } else {
            // The chirp climbs a fifth over its length.
            const double f = kind == 1 ? freq * (1.0 + 0.5 * t / seconds) : freq;
            // The phase is summed step by step, so the chirp's changing frequency bends the wave
            // without jumps.
            phase += kTwoPi * f / kPlaceholderRate;
            value = 0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase);
        }
        samples[static_cast<size_t>(i)] = static_cast<float>(0.5 * envelope * value);
    }
    return Create(name, 1, kPlaceholderRate, std::move(samples));
}

void AudioClip::RegisterPlaceholderLoader() {
    Resources::RegisterLoader(kPathPrefix, [](const std::string& rest) -> std::shared_ptr<Asset> {
        if (rest.empty()) return nullptr;
        // The prefix is put back, so the clip's name and its hash cover the whole path.
        return Placeholder(std::string(kPathPrefix) + rest);
    });
}

// ---- sources -------------------------------------------------------------------------------

AudioSource::AudioSource() {
    std::lock_guard lock(AudioMixer::Lock());
    AudioMixer::Add(this);
}

AudioSource::~AudioSource() {
    std::lock_guard lock(AudioMixer::Lock());
    AudioMixer::Remove(this);
}

std::shared_ptr<AudioClip> AudioSource::clip() const {
    std::lock_guard lock(AudioMixer::Lock());
    return main_.clip;
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> c) {
    std::lock_guard lock(AudioMixer::Lock());
    // A new clip starts over: the old one stops sounding.
    main_.clip = std::move(c);
    // Only the main voice is reset; one-shots already started sound on, and a pause stays in
    // force.
    main_.position = 0;
    playing_ = false;
}

float AudioSource::volume() const {
    std::lock_guard lock(AudioMixer::Lock());
    return volume_;
}

void AudioSource::set_volume(float v) {
    std::lock_guard lock(AudioMixer::Lock());
    volume_ = std::clamp(v, 0.0f, 1.0f);
}

float AudioSource::pitch() const {
    std::lock_guard lock(AudioMixer::Lock());
    return pitch_;
}

void AudioSource::set_pitch(float p) {
    std::lock_guard lock(AudioMixer::Lock());
    // Kept unclamped; at zero or below RenderVoice holds the playhead.
    pitch_ = p;
}

bool AudioSource::loop() const {
    std::lock_guard lock(AudioMixer::Lock());
    return loop_;
}

void AudioSource::set_loop(bool l) {
    std::lock_guard lock(AudioMixer::Lock());
    loop_ = l;
}

// Calling this while the clip plays restarts it. It also lifts a pause, which lets held one-shots
// go on. Without a clip, or on an inactive source, nothing changes.
void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    std::lock_guard lock(AudioMixer::Lock());
    if (!main_.clip) return;
    main_.position = 0;
    playing_ = true;
    paused_ = false;
}

void AudioSource::Stop() {
    std::lock_guard lock(AudioMixer::Lock());
    playing_ = false;
    paused_ = false;
    main_.position = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    std::lock_guard lock(AudioMixer::Lock());
    paused_ = true;
}

void AudioSource::UnPause() {
    std::lock_guard lock(AudioMixer::Lock());
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    std::lock_guard lock(AudioMixer::Lock());
    // Each call adds a voice with its own playhead, so the same clip can overlap itself. The scale
    // may exceed 1: 2 at a source volume of 0.5 plays at full level. A one-shot added during a
    // pause waits for its end.
    oneShots_.push_back({std::move(oneShot), 0.0, std::max(0.0f, volumeScale)});
}

// The caller holds the lock already; taking the mutex again on the same thread would hang. MixInto
// does not look at the pause flag, so this is the test that tells whether a source should be
// mixed.
bool AudioSource::SoundingLocked() const { return !paused_ && (playing_ || !oneShots_.empty()); }

bool AudioSource::isPlaying() const {
    std::lock_guard lock(AudioMixer::Lock());
    return SoundingLocked();
}

float AudioSource::time() const {
    std::lock_guard lock(AudioMixer::Lock());
    if (!main_.clip) return 0.0f;
    // The position counts the clip's own frames, whatever the pitch: 11025 at 22050 Hz is 0.5
    // seconds.
    return static_cast<float>(main_.position / main_.clip->sampleRate);
}

void AudioSource::set_time(float seconds) {
    std::lock_guard lock(AudioMixer::Lock());
    if (!main_.clip) return;
    const double frames = static_cast<double>(std::max(0.0f, seconds)) * main_.clip->sampleRate;
    // A seek beyond the end lands on the end, where the next rendering finishes the clip, or wraps
    // to its start when looping.
    main_.position = std::min(frames, static_cast<double>(main_.clip->frames()));
}

void AudioSource::SetFilter(Filter filter) {
    std::lock_guard lock(AudioMixer::Lock());
    filter_ = std::move(filter);
}

bool AudioSource::HasFilter() const {
    std::lock_guard lock(AudioMixer::Lock());
    return static_cast<bool>(filter_);
}

void AudioSource::OnEnable() {
    // clip() has released the lock by the time Play takes it.
    if (playOnAwake && clip()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::MixInto(float* out, std::vector<float>& scratch, int frames, int channels, int outputRate) {
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    // The buffer only ever grows, so mixing rarely allocates; just the part used this time is
    // cleared.
    if (scratch.size() < count) scratch.resize(count);
    std::fill(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(count), 0.0f);
    const double pitch = static_cast<double>(pitch_) * static_cast<double>(AudioListener::pitch.load());
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output moves 0.5 at pitch 1 and
    // 1.0 at pitch 2.
    auto stepOf = [&](const AudioClip& c) { return static_cast<double>(c.sampleRate) / outputRate * pitch; };

    if (playing_ && main_.clip) {
        if (!RenderVoice(*main_.clip, main_.position, loop_, scratch.data(), frames, channels, stepOf(*main_.clip),
                         volume_)) {
            // A finished main voice is rewound, so time() reads 0 afterwards.
            playing_ = false;
            main_.position = 0;
        }
    }
    // Finished one-shots are marked by dropping their clip and erased after the loop, so the
    // vector does not change while it is walked.
    for (auto& shot : oneShots_)
        if (!RenderVoice(*shot.clip, shot.position, false, scratch.data(), frames, channels, stepOf(*shot.clip),
                         volume_ * shot.gain))
            shot.clip.reset();
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return !v.clip; }),
                    oneShots_.end());

    // The filter sees this source alone, after volume and before other sources join in. It gets
    // the total sample count, not frames, and runs under the lock, so it must not call methods
    // that take it.
    if (filter_) filter_(scratch.data(), static_cast<int>(count), channels);
    for (size_t i = 0; i < count; ++i) out[i] += scratch[i];
    // An empty ring means that nobody asked for the output to be kept.
    if (history_.empty()) return;
    // Frames of another channel count cannot be read in the new layout, so the ring starts again
    // in silence.
    if (historyChannels_ != channels) {
        historyChannels_ = channels;
        history_.assign(static_cast<size_t>(kOutputHistoryFrames) * static_cast<size_t>(channels), 0.0f);
        historyEnd_ = 0;
    }
    for (int f = 0; f < frames; ++f) {
        std::copy_n(scratch.data() + static_cast<size_t>(f) * channels, channels,
                    history_.data() + historyEnd_ * static_cast<size_t>(channels));
        // Always the slot to be written next, which in a full ring holds the oldest frame.
        historyEnd_ = (historyEnd_ + 1) % kOutputHistoryFrames;
    }
}

void AudioSource::KeepOutput(bool keep) {
    const int channels = AudioMixer::outputChannels();  // takes the lock itself
    std::lock_guard<std::mutex> lock(AudioMixer::Lock());
    if (!keep) {
        history_.clear();
        // Clearing alone would keep the memory allocated.
        history_.shrink_to_fit();
        historyChannels_ = 0;
    } else if (history_.empty()) {
        historyChannels_ = channels;
        history_.assign(static_cast<size_t>(kOutputHistoryFrames) * static_cast<size_t>(historyChannels_), 0.0f);
    }
    historyEnd_ = 0;
}

void AudioSource::GetOutputData(std::vector<float>& out, int channel) const {
    // The size of out is the caller's request; it stays all zero when no output is kept.
    std::fill(out.begin(), out.end(), 0.0f);
    std::lock_guard<std::mutex> lock(AudioMixer::Lock());
    if (history_.empty() || historyChannels_ <= 0) return;
    const int c = std::clamp(channel, 0, historyChannels_ - 1);
    const size_t n = std::min(out.size(), static_cast<size_t>(kOutputHistoryFrames));
    // The newest n frames, oldest first, at the end of out.
    const size_t start = (historyEnd_ + kOutputHistoryFrames - n) % kOutputHistoryFrames;
    // When out is longer than the ring, its front keeps the zeros: 100 samples more than the ring
    // holds leave the first 100 silent.
    const size_t skip = out.size() - n;
    for (size_t i = 0; i < n; ++i)
        out[skip + i] = history_[((start + i) % kOutputHistoryFrames) * static_cast<size_t>(historyChannels_) + c];
}

} // namespace engine
