/*
 * Plays a biome transition from the moment its copy starts, and computes the placeholder fade.
 * Start picks either the low quality fade or the effect object; FullScreenFade sits on the picture
 * inside that object and sets its alpha from the time elapsed.
 */
#include "mining/BiomeEffectTransitionChild.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "fx/FadeGUI.h"

using namespace engine;

void BiomeEffectTransitionChild::Start() {
    // Hidden first, so the low quality path, which returns early, never shows it.
    if (GameObjectEffect) GameObjectEffect->SetActive(false);
    if (GameObjectToInstantiate) Object::Instantiate(*GameObjectToInstantiate);
    if (AudioClipToPlay) AudioManager::Play(AudioClipToPlay, AudioClipDelayPlaySeconds);
    if (QualitySettings::GetQualityLevel() == 0 && UseFadeForLowQuality) {
        StartCoroutine(LowQualityFade());
        return;
    }
    if (GameObjectEffect) GameObjectEffect->SetActive(true);
    if (TimeToDisable > 0) StartCoroutine(DisableEffectLater());
}

Routine BiomeEffectTransitionChild::LowQualityFade() {
    co_await WaitForSeconds{LowQualityWait};
    FadeGUI::FadeInWithHold(kLowQualityFadeSeconds, kLowQualityHoldSeconds, LowQualityFadeColor);
}

Routine BiomeEffectTransitionChild::DisableEffectLater() {
    co_await WaitForSeconds{TimeToDisable};
    if (GameObjectEffect) GameObjectEffect->SetActive(false);
}

// ---- the placeholder fade ----

float FullScreenFade::Alpha() const {
    // With fadeIn 0.5, hold 0 and fadeOut 1, 0.25 s gives 0.5, 1.0 s gives 0.5, and later than 1.5
    // s the clamp holds it at 0.
    float a = 1.0f;
    if (elapsed_ < fadeIn) a = fadeIn > 0 ? elapsed_ / fadeIn : 1.0f;
    else if (elapsed_ > fadeIn + hold) a = fadeOut > 0 ? 1.0f - (elapsed_ - fadeIn - hold) / fadeOut : 0.0f;
    return std::clamp(a, 0.0f, 1.0f) * maxAlpha;
}

void FullScreenFade::Update() {
    elapsed_ += Time::deltaTime;
    if (Image* image = GetComponent<Image>()) image->color.a = Alpha();
}
