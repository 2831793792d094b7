#pragma once
// Tints an object's look with a colour set from outside: DefaultColor, applied by
// ChangeColorToDefault. The renderer's own colour is its material instance here, so the tint is
// the renderer's colour. Once its object is being destroyed it leaves the look alone.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Renderer;
}

class MaterialColorHelper : public engine::Component {
public:
    engine::Handle<engine::Renderer> MeshRendererInstance;
    engine::Color DefaultColor = engine::Color::White();

    void ChangeColorToDefault();

protected:
    bool WantsUpdate() const override { return false; }
};
