#pragma once
// The sound card: an SDL audio device whose callback pulls every buffer from engine::AudioMixer
// on SDL's audio thread. Works with SDL_AUDIODRIVER=dummy (nothing is heard, buffers are still
// pulled at the device's pace).
//
// Usage:
//     frontend::SdlAudioOutput audio;
//     if (!audio.Open()) { report audio.LastError(); the game runs on without sound }
//     ... frame loop ...
//     audio.Close();
//
// No SDL header is included here, so the game program does not need SDL's include paths.
#include <cstdint>
#include <string>

namespace frontend {

class SdlAudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the default output device (float samples; the rate and channel count SDL grants are
    // handed to the mixer) and starts pulling. False, with LastError, when SDL has no device.
    bool Open(int sampleRate = 44100, int channels = 2, int bufferFrames = 1024);
    // Stops pulling and closes the device; harmless when not open.
    void Close();
    bool IsOpen() const { return device_ != 0; }
    const std::string& LastError() const { return error_; }
    // What the device granted (0 while closed).
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

private:
    uint32_t device_ = 0;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::string error_;
};

} // namespace frontend
