#include "fx/RhythmVisualizator.h"

#include "core/StandInCalls.h"
#include "engine/Audio.h"

void RhythmVisualizator::OnEnable() {
    TW_STAND_IN("RhythmVisualizator.OnEnable");
    if (!audioSource) audioSource = engine::Handle<engine::AudioSource>(gameObject()->AddComponent<engine::AudioSource>());
    engine::AudioSource* source = audioSource.get();
    source->set_clip(audioClipToPlay);
    source->set_loop(true);
    source->Play();
}

void RhythmVisualizator::OnDisable() {
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
}
