#pragma once
// What makes a world object visible: its picture, or a placeholder of its shape in its colour,
// drawn through the frame's draw list as each camera whose culling mask holds the object's layer
// sees it (the default view sees every layer while there is no main camera). The shape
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

struct CameraView;
class DrawList;
class Material;
namespace detail {
struct RendererOutline;
}

class Renderer : public Component {
public:
    // The main camera's picture: above the mining field's block, below the particles and the screens.
    static constexpr int kLayerOrder = 120;
    // What the cameras deeper than the main one see: over the main camera's picture and the raw
    // image that may show it, under the field's labels and the canvases (from 1000).
    static constexpr int kOverLayerOrder = 995;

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
    // Draws the main camera's picture: the enabled renderers as each camera at or under the main
    // one sees them, in depth order (the frame's world layer calls it).
    static void DrawAll(DrawList& list);
    // Draws what the cameras deeper than the main one see (the frame's layer over the picture).
    static void DrawOver(DrawList& list);

protected:
    bool WantsUpdate() const override { return false; }

private:
    // The renderers of the mask's layers as that view sees them, farther first.
    static void DrawSeen(DrawList& list, const CameraView& camera, int32_t cullingMask);

    uint32_t order_ = 0;
    std::unique_ptr<detail::RendererOutline> outline_;  // made at the first drawing
};

class MeshRenderer : public Renderer {};
class SkinnedMeshRenderer : public Renderer {};
// A flat picture in the scene: its sprite by resource name.
class SpriteRenderer : public Renderer {};

} // namespace engine
