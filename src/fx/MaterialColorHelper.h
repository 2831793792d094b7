#pragma once
// Flashes or sets the colour of a look: a shared material (MaterialChange) or the renderer's own
// instance of it (RendererChange, whose colour is also the renderer's drawn tint). The colour it
// found is put back when the helper is destroyed, since a shared material outlives it.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Material;
class Renderer;
}

class MaterialColorHelper : public engine::Component {
public:
    enum class ColorMode { MaterialChange = 0, RendererChange = 1 };

    ColorMode CurrentColorMode = ColorMode::MaterialChange;
    std::shared_ptr<engine::Material> StandardMaterial;
    engine::Handle<engine::Renderer> MeshRendererInstance;
    engine::Color NewColor = engine::Color::White();
    engine::Color DefaultColor = engine::Color::White();
    std::vector<engine::Color> NewColorArray;
    std::shared_ptr<engine::Material> MeshMaterialInstance;
    float HitWaitForSeconds = 0.05f;
    bool isChanging = false;

    // The templates set the fields after adding the helper, so the look is taken when it starts.
    void Start() override;
    void OnDestroy() override;

    engine::Material* GetMaterialUsed();
    // A short flash of NewColor, one at a time.
    void ChangeColorForFrame();
    // A flash of that colour of NewColorArray; nothing for an index past it.
    void ChangeColorForFrame(int index);
    void ChangeColorToNew();
    void ChangeColorToDefault();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void SetColor(engine::Color c);
    engine::Routine Flash(engine::Color c);
    engine::Color m_startColor;
    bool m_colorSet = false;
    bool m_itemDestroyed = false;
};
