#include "frontend/SdlAudio.h"

#include <SDL2/SDL.h>

#include "engine/AudioMixer.h"

namespace frontend {
namespace {

void Pull(void* /*userdata*/, Uint8* stream, int bytes) {
    const int channels = engine::AudioMixer::outputChannels();
    const int frames = bytes / static_cast<int>(sizeof(float) * static_cast<size_t>(channels));
    engine::AudioMixer::Mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open(int sampleRate, int channels, int bufferFrames) {
    if (IsOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = Pull;
    SDL_AudioSpec have{};
    // Only the rate and the channel count may differ from what was asked: the mixer makes floats.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (dev == 0) {
        error_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_ = dev;
    sampleRate_ = have.freq;
    channels_ = have.channels;
    // The callback is not running yet (the device starts paused), so the format is set before any pull.
    engine::AudioMixer::SetOutputFormat(sampleRate_, channels_);
    SDL_PauseAudioDevice(dev, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (!IsOpen()) return;
    // Returns once the callback has finished for good, so nothing pulls after this.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
    sampleRate_ = 0;
    channels_ = 0;
}

} // namespace frontend
