#pragma once
// A full-screen image effect stand-in: a pass over the world's picture that the renderer draws
// from named float properties, the way an effect reads its material. The strength property sets
// how much of the tint covers the screen (more at the edges than in the middle, as frost or a
// vignette would). It draws above the world and below the UI canvases while it is enabled.
#include <map>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class DrawList;

class ScreenOverlay : public Component {
public:
    static constexpr int kLayerOrder = 900;

    std::string look;  // what it stands for ("Frost", "GrayScale"), for tests and the debug view
    Color tint{1, 1, 1, 0.6f};
    std::string strengthProperty = "_Strength";

    void SetFloat(const std::string& name, float value) { properties_[name] = value; }
    // 0 for a property never set.
    float GetFloat(const std::string& name) const;
    bool HasProperty(const std::string& name) const { return properties_.count(name) > 0; }
    // The strength property, limited to 0..1.
    float strength() const;

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::map<std::string, float> properties_;
    int layer_ = 0;
};

} // namespace engine
