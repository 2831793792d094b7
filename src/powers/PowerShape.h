#pragma once
// The placeholder look of a power's effect object (a skull, a book, a rainbow, a laser beam): a
// coloured shape or picture drawn over the block in the pickaxe model's own frame (block half-widths from the
// block's centre, y up, x mirrored as the model is), so effects on a model stand where the model
// puts them. Only shown shapes are drawn: each joins the drawn list while enabled.
#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class DrawList;
class Light;
}

class PowerShape : public engine::Component {
public:
    // Over the pickaxe model (110), under the world's shapes and the screens.
    static constexpr int kLayerOrder = 115;

    enum class Kind { Box, Beam };
    Kind kind = Kind::Box;
    engine::Color color = engine::Color::White();
    // Box: its size in block half-widths at scale 1 (the object's scale stretches it), and the
    // picture it shows (turning with its object); a plain rectangle without one.
    engine::Vector2 size{1, 1};
    std::string sprite;
    // A label drawn centred in the box instead of the fill or picture (a floating count).
    std::string text;
    float fontSize = 28.0f;
    // Beam: its two ends in its parent's frame (as the model's own points), in block half-widths, its width in pixels at a
    // multiplier of 1, and how far its stripes have scrolled (in beam lengths).
    std::array<engine::Vector3, 2> positions{};
    float width = 2.0f;
    float widthMultiplier = 1.0f;
    float textureOffset = 0.0f;

    void OnEnable() override;
    void OnDisable() override;

    // Where a box is drawn now (screen pixels, origin top-left).
    engine::Rect ScreenRect() const;

    // Draws every shown shape (their layer, made with the first one shown, calls it each frame).
    static void DrawAll(engine::DrawList& list);
    // The shown shapes, in the order they were shown.
    static const std::vector<PowerShape*>& Shown();

protected:
    bool WantsUpdate() const override { return false; }
};

// Shows a light the way the placeholder art can: its shape's opacity follows the light's
// intensity (none dark, maxAlpha at fullIntensity and above).
class PowerLightLook : public engine::Component {
public:
    engine::Handle<engine::Light> light;
    engine::Handle<PowerShape> shape;
    float fullIntensity = 1.0f;
    float maxAlpha = 0.5f;

    void Update() override;
};
