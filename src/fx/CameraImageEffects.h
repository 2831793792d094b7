#pragma once
// Full-screen looks of the main camera that act while enabled: four layers of falling raindrops
// that distort the picture, and the underwater blur with its blue tint. The shaders are assets of
// the build; what is fixed here is the values they get every drawn frame. The placeholder draws
// the drops as faint streaks and the underwater tint as a blue veil over the mining field.
#include <array>
#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "fx/CosmeticRandom.h"

namespace engine {
class DrawList;
class Material;
class Texture2D;
}

class RainEffect : public engine::Component {
public:
    static constexpr int typeCount = 4;
    static constexpr int kLayerOrder = 113;  // over the block and the pickaxe, under the grey veil

    enum class RainType { Single = 0, Double = 1, Triple = 2, Quadruple = 3 };
    struct NormData {
        float timeLeft = 0, intensity = 0, acceleration = 0.1f, valx = 0, valy = 0, t = 0, c = 0, fadeSpeed = 0;
    };

    std::shared_ptr<engine::Texture2D> NormalMap;  // "NormRain" when not set
    RainType rainType = RainType::Triple;
    engine::Color rainColor{0.5f, 0.5f, 0.5f, 1};
    bool FitToScreen = false;
    float Intensity = 0.7f;
    float Distortion = 0.6f;
    float reliefEffect = 0.2f;
    float Size = 0.75f;
    float InitialVelocity = 0;
    float AccelerationMin = 0.06f, AccelerationMax = 0.2f;
    float IntervalMin = 0.6f, IntervalMax = 1.4f;
    float FadeSpeedMin = 0.09f, FadeSpeedMax = 0.09f;

    std::shared_ptr<engine::Material> mat;
    std::shared_ptr<engine::Texture2D> Overlay;
    std::array<NormData, typeCount> normals{};

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // What the shader gets for the frame about to be drawn (also drawn into the list).
    void RenderImage(engine::DrawList* list);

private:
    void Restart(NormData& layer);
    CosmeticRandom random_;
    int layer_ = -1;
};

class UnderwaterCameraEffect : public engine::Component {
public:
    static constexpr int kLayerOrder = 113;
    static constexpr int kBubbles = 14;

    float m_UnderwaterColorFade = 0.125f;
    std::shared_ptr<engine::Material> m_UnderwaterShader;  // its material's template, set in the scene
    engine::Color m_BlendColor{0.086f, 0.216f, 0.714f, 1};
    std::shared_ptr<engine::Material> m_UnderwaterMaterial;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RenderImage(engine::DrawList* list);

protected:
    bool WantsUpdate() const override { return false; }

private:
    int layer_ = -1;
};
