/*
 * Each sound goes out through AudioManager, by clip or by label; the delayed methods run
 * AfterDelay as a coroutine with the method to call afterwards.
 */
#include "ui/widgets/UIPlaySound.h"

#include "core/AudioManager.h"

using namespace engine;

void UIPlaySound::PlaySound() { AudioManager::Play(clip); }
void UIPlaySound::PlayClip(std::shared_ptr<AudioClip> p_clip) { AudioManager::Play(std::move(p_clip)); }
void UIPlaySound::PlayAudioLabelClip() { AudioManager::Play(audioLabel); }

void UIPlaySound::PlayRandomSound() {
    if (randomSounds.empty()) {
        PlaySound();
        return;
    }
    // The upper bound has to be exclusive for the index to stay in range: three clips allow 0 to
    // 2.
    const int32_t i = ResourceManager::rand.Next(0, static_cast<int32_t>(randomSounds.size()));
    AudioManager::Play(randomSounds[static_cast<size_t>(i)]);
}

Routine UIPlaySound::AfterDelay(void (UIPlaySound::*play)()) {
    co_await WaitForSeconds{delay};
    // The clip, label or random draw is settled here, after the wait. Null is an accepted
    // argument.
    if (play) (this->*play)();
}

void UIPlaySound::DelayPlaySound() { StartCoroutine(AfterDelay(&UIPlaySound::PlaySound)); }
void UIPlaySound::DelayAudioLabelSound() { StartCoroutine(AfterDelay(&UIPlaySound::PlayAudioLabelClip)); }
void UIPlaySound::DelayRandomSound() { StartCoroutine(AfterDelay(&UIPlaySound::PlayRandomSound)); }
void UIPlaySound::DelayButtonSound() { StartCoroutine(AfterDelay(nullptr)); }
