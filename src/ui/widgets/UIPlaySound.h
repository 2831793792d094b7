#pragma once
// Plays a sound from a screen's bindings: its clip, a given clip, its sound label or one of its
// clips at random, at once or after `delay` game seconds. DelayButtonSound only waits: nothing
// has been given to it to play.
#include <memory>
#include <vector>

#include "core/ResourceManager.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
}

class UIPlaySound : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> randomSounds;
    std::shared_ptr<engine::AudioClip> clip;
    ResourceManager::AudioLabel audioLabel = ResourceManager::AudioLabel::GenericError;
    float delay = 0;

    void PlaySound();
    void PlayClip(std::shared_ptr<engine::AudioClip> p_clip);
    void PlayAudioLabelClip();
    // One of randomSounds drawn from the shared generator, or clip when there are none.
    void PlayRandomSound();
    void DelayPlaySound();
    void DelayAudioLabelSound();
    void DelayRandomSound();
    void DelayButtonSound();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine AfterDelay(void (UIPlaySound::*play)());
};
