#pragma once
// What makes a world object visible: its picture, or a placeholder of its shape in its colour,
// drawn through the frame's draw list as the main camera (or the default view) sees it. The shape
// is the object's collider (a box turns with its object; a sphere or circle is a disc); an object
// without one is a unit square scaled by its transform. A renderer that names a picture draws it
// over the shape's face (through its centre, turned with it), tinted by its colour; one whose
// picture nothing paints fills the shape as before. Farther objects draw first; among equals, the
// one enabled later lies on top, as the point query finds it. The floor plane draws nothing. A
// renderer keeps its outline on the screen while its shape and the view stay as they were.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class DrawList;
class Material;
namespace detail {
struct RendererOutline;
}

class Renderer : public Component {
public:
    // Above the mining field's block, below the particles and the screens.
    static constexpr int kLayerOrder = 120;

    Color color = Color::White();
    // The picture over the shape, by resource name (a sprite); empty: the shape in its colour.
    std::string sprite;
    // The material the model shares with its other renderers (none for a plain shape).
    std::shared_ptr<Material> sharedMaterial;
    // False for a renderer whose object a view of the game draws itself (the pickaxe beside the
    // block): it is switched on and off like any renderer but draws no shape here.
    bool drawShape = true;
    // Where a sorted look sits among the others (kept for effects that read and set them).
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    Renderer();
    ~Renderer() override;
    void OnEnable() final;
    void OnDisable() final;
    // Draws every enabled renderer (the frame's layer calls it).
    static void DrawAll(DrawList& list);

protected:
    bool WantsUpdate() const override { return false; }

private:
    uint32_t order_ = 0;
    std::unique_ptr<detail::RendererOutline> outline_;  // made at the first drawing
};

class MeshRenderer : public Renderer {};
class SkinnedMeshRenderer : public Renderer {};
// A flat picture in the scene: its sprite by resource name.
class SpriteRenderer : public Renderer {};

} // namespace engine
