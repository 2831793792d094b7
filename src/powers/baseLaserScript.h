#pragma once
// One beam of the laser rig: it widens, holds and narrows by its state, hums at a pitch that
// follows its width (primary beams only), and lights and sprays its hit effect where it ends.
// LaserPickaxeScript is the simpler look-only beam that scrolls a line between two points.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/Object.h"

class PowerShape;
namespace engine {
class AudioSource;
class Light;
class ParticleEmitter;
class Template;
} // namespace engine

class baseLaserScript : public engine::Component {
public:
#define TW_BASE_LASER_SCRIPT_LASER_TYPE_MEMBERS(X) X(Primary, 0) X(Secondary, 1) X(Tertiary, 2)
    TW_NESTED_ENUM(LaserType, int32_t, TW_BASE_LASER_SCRIPT_LASER_TYPE_MEMBERS)
#define TW_BASE_LASER_SCRIPT_STATE_MEMBERS(X) X(Start, 0) X(Loop, 1) X(End, 2)
    TW_NESTED_ENUM(State, int32_t, TW_BASE_LASER_SCRIPT_STATE_MEMBERS)

    // The beam widens and narrows at ten full widths a second.
    static constexpr float kWidenRate = 10.0f;
    static constexpr float kScrollRate = -30.0f;
    static constexpr float kLightRisePerFrame = 0.1f;
    static constexpr float kTextureScaleLength = 10.0f;
    static constexpr const char* kIgnoreRaycastLayer = "Ignore Raycast";

    float Width = 1.5f;
    float CurrentWidth = 0.0f;
    float Offset = 1.0f;
    float MaxLength = std::numeric_limits<float>::infinity();
    engine::Color StartColor = engine::Color::White();
    engine::Color EndColor = engine::Color::White();
    std::shared_ptr<engine::Template> LaserHitEffect;
    bool MakeParticle = false;
    engine::Handle<engine::AudioSource> SoundEffect;
    float CurrentPitch = 0.0f;
    float MaxPitch = 1.0f;
    engine::Handle<engine::Transform> startPos;
    engine::Handle<engine::Transform> endPos;
    LaserType currentLaserType = LaserType::Primary;
    float LightIntensity = 1.0f;
    float NowLength = 0.0f;
    bool isHit = false;
    State LaserState = State::End;
    // The line (its look) and what it shows: the main texture and its horizontal scroll and scale.
    engine::Handle<PowerShape> line;
    std::string mainTexture;
    float textureScaleX = 1.0f;
    engine::Handle<engine::GameObject> hitEffect;

    void SetState(State state) { LaserState = state; }
    void SetLaserType(const std::string& texture) { mainTexture = texture; }
    void SetSoundPitch(float pitch);
    void SetMaxSoundPitch(float pitch) { MaxPitch = pitch; }
    void LaserAudioMute(bool mute);
    bool IsPrimary() const { return currentLaserType == LaserType::Primary; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CastRay();
    void LightHitEffect();
    void StepWidth();
    bool hideNextFrame_ = false;
    engine::Handle<engine::Light> hitLight_;
    std::vector<engine::Handle<engine::ParticleEmitter>> hitSparks_;
};

class LaserPickaxeScript : public engine::Component {
public:
    static constexpr float kScrollPerSecond = 2.0f;

    engine::Handle<PowerShape> lineRendObject;
    engine::Handle<engine::Transform> startPos;
    engine::Handle<engine::Transform> endPos;
    float textureOffset = 0.0f;

    void Start() override;
    void Update() override;
};
