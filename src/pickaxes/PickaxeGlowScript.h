#pragma once
// The glow of a pickaxe model past the glow start level: the tier's colour on the glowing parts'
// shared materials, their strength following the legacy frame's pulse every frame while the
// equipped pickaxe glows. Refreshed on every upgrade and switch.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Renderer;
}

class PickaxeGlowScript : public engine::Component {
public:
    static constexpr const char* kColorProperty = "_GlowColor";
    static constexpr const char* kStrengthProperty = "_GlowStrength";

    std::vector<engine::Handle<engine::Renderer>> baseRenderers;  // the parts that glow (layout)
    engine::Color colorGlow = engine::Color::White();
    bool glowEnabled = false;
    std::string textureColorName = kColorProperty;
    std::string textureStrengthName = kStrengthProperty;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CheckTextureUpdate();
    void SetTextureColorGlow();

private:
    void SetStrength(float strength);
};
