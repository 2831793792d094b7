#pragma once
// The snowman scene's overlay: Papa Klawz's face, which takes his next emote as each block lands,
// and the polaroid: a flash, then the share button, whose tap shares a picture of the screen
// once the flash has gone (ScreenCapture).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

class ScreenCapture;
class UIPopColorAnimation;
namespace engine {
class AudioClip;
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine

class UIViriDezuAnimation : public engine::Component {
public:
    engine::Handle<engine::RectTransform> PapaFaceRect;
    engine::Handle<engine::Image> PapaFaceImg;
    std::vector<std::string> PapaEmotes;
    engine::Handle<UIPopColorAnimation> PapaPopAni;
    int32_t m_pEmoteIndex = 0;
    std::shared_ptr<engine::AudioClip> polaroidSound;
    engine::Handle<engine::CanvasGroup> shareButton, flash;
    engine::Handle<UIPopColorAnimation> shareButtonAni;
    engine::Handle<ScreenCapture> screenCapScript;
    // The scene's polaroid, shown with the share button when the flash is in.
    engine::Handle<engine::CanvasGroup> polaroid;

    void ProgressPapaEmote();
    void ShowPolaroidShareAfterDelay(float delay);

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine PolaroidAfter(float delay);
    engine::Routine PopShareAfter(float seconds);
};
