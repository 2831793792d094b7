#pragma once
// A scripted teaser placed in a scene: the main light dims, an entering effect is heard, and after
// a long pause a tall picture of Rezodivaz slides up from below the screen, flickers between its
// silhouette and its full picture, and slides away when tapped. It runs while its object is
// enabled; disabling or destroying it gives the scene its light back.
#include <functional>
#include <memory>
#include <string>

#include "engine/Gui.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
struct TweenRect;
}

class RezodivazTeaser : public engine::GuiBehaviour {
public:
    static constexpr int kGuiDepth = 7;
    static constexpr float kDimmedEnough = 0.2f;
    static constexpr float kIntroPause = 15;  // game seconds from the entering sound to the picture

    std::shared_ptr<engine::AudioClip> SFX_ParticleSystemEntrance;
    std::shared_ptr<engine::AudioClip> SFX_RezodivazDramatic;
    float fadeSpeed = 1;
    std::string RezodivazBlackTexture;
    std::string RezodivazRegularTexture;
    float lowIntensity = 0;
    // The step run every frame and the one run in every GUI pass after drawing (empty: nothing).
    std::function<void()> State;
    std::function<void()> GUIState;
    float cWidth = 0;
    float cHeight = 0;
    std::shared_ptr<engine::TweenRect> rectPos;
    engine::Vector2 restDes;
    std::string ActiveTexture;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnGUI() override;
    // For an animation event.
    void RestoreAndThenDestroyThis();

protected:
    bool WantsUpdate() const override { return true; }

private:
    engine::Vector2 OffScreen() const;
    void DimLight();
    void ParticleIntro();
    void CharacterIntro();
    void SlideIn();
    void TapButton();
    void SlideOut();
    void ToggleTexture();
    engine::Routine IntroAfterPause();
    engine::Routine Flicker();
    static void SetLight(float intensity);
    engine::Vector2 screen_;  // the screen's size when the teaser was enabled
};
