#pragma once
// The celebration of a first subscription: over the game the lights go down, music and cheers
// play, a spotlight comes on over the VIP emote, and when the emote ends (or the player taps or
// presses back) the lights come back, the HUD's player button plays its VIP transition, the runic
// pickaxe spins in, and the celebration goes five seconds later. Also the VIP badge on the HUD's
// player button (EliteAnimationButtonScript). Main thread only.
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

class HUDButtonHighlight;
namespace engine {
class AudioClip;
class Canvas;
class Image;
class Transform;
} // namespace engine

class EliteAnimationScript : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Elite/EliteEmoteCelebration";
    static constexpr float kEmoteSeconds = 2.6f;  // the emote's length after the spotlight
    static constexpr float kLingerSeconds = 5.0f;
    static constexpr float kOutroSeconds = 0.5f;

    engine::Handle<engine::GameObject> spotlight;
    engine::Handle<engine::Image> EmoteRenderer;
    engine::Color UnlitMaterialEmote = engine::Color::White();  // the emote once the light is on it
    float delay = 0.6f;  // seconds before the spotlight
    engine::Handle<engine::GameObject> eliteCanvas;
    std::shared_ptr<engine::AudioClip> SpotLightTurnOn, Cheers, YeahSFX, CelebrateMusic;

    // The end of the emote: the lights, the outro, the button's transition, the spin-in.
    void EndEmote();

    void Start() override;
    void Update() override;

    static void RegisterTemplate();

private:
    engine::Routine Play();
    bool ended_ = false;
};

// On the HUD's player button: while a celebration runs, the VIP shield stands in for the button's
// own picture; its transition shrinks the shield to the button's corner, where it stays as the VIP
// badge while the player is a subscriber.
class EliteAnimationButtonScript : public engine::Component {
public:
    static inline engine::Handle<EliteAnimationButtonScript> Instance{};
    static constexpr float kTransitionSeconds = 0.6f;

    engine::Handle<engine::Image> ThisShieldImage;
    engine::Handle<HUDButtonHighlight> playerButtonDefaultInstance;

    void SetupFirstTimeAnimation();
    void FirstTimeSubscriber();
    void UpdateImage(const std::string& sprite);
    void EndAnimationCallback();

    // Puts the script and its shield on the player button.
    static EliteAnimationButtonScript* Attach(engine::GameObject* button, HUDButtonHighlight* highlight);

    void Awake() override;
    void Start() override { ShowBadge(); }
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void ShowBadge();
    bool celebrating_ = false;
};
