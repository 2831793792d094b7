#pragma once
// The Christmas tree power, a tap race: after the tree's intro a figure starts to fall from its
// top, so slowly that it stands still unless the player keeps tapping the tree; a real-time timer
// slows it again. A landing before the end pays 300 seconds of picks per second, shown as a rolling
// count, and breaks every block in one hit for the rest of the power. Between powers the tree's
// lights follow the pickaxe's level. The fall's playback speed is the race's only state.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class Animation;
class AudioClip;
class AudioSource;
}
class PowerParticles;
class PowerShape;

class XmasTreePickaxeScript : public engine::Component {
public:
    static constexpr float kStartSpeed = 0.01f, kSpeedStep = 0.01f, kDecayInterval = 0.3f;
    static constexpr double kRewardSeconds = 300.0;
    static constexpr float kShake = 0.007f, kToneVolume = 0.3f;
    static constexpr int kMostRolledDigits = 6;

    const std::string TimerString = "XmasTreeTimer";

    engine::Handle<engine::GameObject> StringLights, XmasLightsAntlers;
    engine::Handle<PowerShape> PapaKlawzRenderer;
    engine::Handle<engine::GameObject> RewardText;
    engine::Handle<PowerShape> textToUse;
    engine::Handle<engine::Transform> XmasTreeMainObject;
    engine::Handle<PowerParticles> SnowFallParticleSystem;
    engine::Handle<engine::Animation> XmasAnimationComponent;
    std::string XmasTreeIntro, XmasTreeOutro, XmasTreePapaKlawzFall;
    std::shared_ptr<engine::AudioClip> XmasJingle, XmasTreeHit, XmasKlawzTone, AngelicSuccess;
    std::vector<engine::Color> XmasHitColorsToUse;
    int LeanTweenInstance = -1;
    engine::AudioSource* InterruptableAudioSource = nullptr;

    void CheckPowerState(PickaxePowerStates::PowerState state);
    void UpdatePickaxeTexture();
    // Bound by the template: the ends of the intro, the fall and the outro, and taps on the tree.
    void AnimationIntroCompleteCallback();
    void OnHit(PowerShape* treePart);
    void OnCompleteOfKlawzAnimation();
    void AnimationOutroCompleteCallback();
    void UpdatePapaKlawzSprite(const std::string& sprite);
    void StartShakeOfTree();
    void SubtractTimer();
    // The fall's playback speed (0 without the fall clip).
    float FallSpeed() const;

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void SetFallSpeed(float speed);
    void GiveToneBack();
    engine::Routine flashColor(engine::Handle<PowerShape> part);
    engine::Routine startAnimation();
    // Landed: every block breaks in one hit until the end; the landing's picks not yet paid.
    bool landed_ = false, rewardOwed_ = false;
};
