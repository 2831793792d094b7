/*
 * Keeps a list of the enabled shapes and draws them over the block each frame from one shared
 * layer. A shape joins the list in OnEnable and leaves it in OnDisable, and DrawAll walks it in
 * that order, so the one shown last lies on top. Positions and sizes are worked out from the
 * current block rectangle at every draw, which lets the effects follow a change of layout.
 * PowerLightLook runs beside this and only writes the alpha that the next draw reads.
 */
#include "powers/PowerShape.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Components.h"
#include "engine/Render.h"
#include "mining/TapClickArea.h"

namespace {

// The pointers do not own their shapes: each must pass through OnDisable before it is destroyed,
// or DrawAll would read freed memory.
struct ShownShapes {
    std::weak_ptr<int> layer;  // dies with the draw layer when the engine is reset
    std::vector<PowerShape*> shown;
};

ShownShapes& S() {
    static ShownShapes s;
    return s;
}

std::vector<PowerShape*>& ShownList() { return S().shown; }

constexpr int kStripes = 6;

// The model's frame on the screen: block half-widths from the block's centre, x mirrored.
engine::Vector2 ToScreen(engine::Vector3 p, const engine::Rect& block) {
    const float unit = block.width / 2;
    const engine::Vector2 c = block.center();
    return {c.x - p.x * unit, c.y - p.y * unit};
}

// The draw list fills upright rectangles only: a beam is one along an axis, else a row of squares.
void DrawBeam(engine::DrawList& list, const PowerShape& s, engine::Vector3 at, const engine::Rect& block) {
    const engine::Vector2 a = ToScreen(at + s.positions[0], block), b = ToScreen(at + s.positions[1], block);
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    const float w = s.width * s.widthMultiplier;
    if (length < 0.5f || w <= 0 || s.color.a <= 0) return;
    auto along = [&](float t0, float t1, float across, engine::Color c) {
        const engine::Vector2 p{a.x + dx * t0, a.y + dy * t0}, q{a.x + dx * t1, a.y + dy * t1};
        if (std::fabs(dx) < 1 || std::fabs(dy) < 1) {
            const bool upright = std::fabs(dx) < 1;
            const float x0 = std::min(p.x, q.x), y0 = std::min(p.y, q.y);
            list.FillRect(upright ? engine::Rect{x0 - across / 2, y0, across, std::fabs(q.y - p.y)}
                                  : engine::Rect{x0, y0 - across / 2, std::fabs(q.x - p.x), across},
                          c);
            return;
        }
        // Slanted beams: a 300 pixel beam 10 wide gives 30 squares, each centred in its own share
        // of the length. The limit of 64 bounds the draw commands, and the floor of 2 keeps thin
        // beams from asking for one per pixel.
        const int n = std::clamp(static_cast<int>(length * (t1 - t0) / std::max(across, 2.0f)), 1, 64);
        for (int i = 0; i < n; ++i) {
            const float t = t0 + (t1 - t0) * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
            list.FillRect({a.x + dx * t - across / 2, a.y + dy * t - across / 2, across, across}, c);
        }
    };
    along(0, 1, w, s.color);
    // Brighter stripes travel along the beam as its texture scrolls.
    const float phase = s.textureOffset - std::floor(s.textureOffset);
    const engine::Color bright{1, 1, 1, s.color.a * 0.7f};
    for (int i = 0; i < kStripes; ++i) {
        float t = (static_cast<float>(i) + phase) / kStripes;
        t -= std::floor(t);
        // A stripe is an eighteenth of the beam long and is cut at the far end instead of running
        // past it.
        along(t, std::min(1.0f, t + 1.0f / (kStripes * 3.0f)), w / 2, bright);
    }
}

engine::Rect BoxOnScreen(const PowerShape& s, const engine::Rect& block) {
    const engine::Transform* t = s.transform();
    const engine::Vector3 scale = t->lossyScale();
    const float unit = block.width / 2;
    // A mirrored object has a negative scale, which must not give a negative size. Size 0.5 at
    // scale 2 on a block 200 wide is 100 pixels.
    const float w = std::fabs(s.size.x * scale.x) * unit, h = std::fabs(s.size.y * scale.y) * unit;
    const engine::Vector2 c = ToScreen(t->position(), block);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

} // namespace

engine::Rect PowerShape::ScreenRect() const { return BoxOnScreen(*this, TapClickArea::BlockRect()); }

void PowerShape::OnEnable() {
    ShownShapes& s = S();
    // The layer's callback holds the only lasting reference to the token, so an expired token
    // means the layer is gone. The old list is then dropped with it and a new layer is made;
    // otherwise the existing layer is reused.
    if (s.layer.expired()) {
        s.shown.clear();
        auto token = std::make_shared<int>(0);
        s.layer = token;
        engine::Graphics::AddLayer(kLayerOrder, [token](engine::DrawList& list) { DrawAll(list); });
    }
    s.shown.push_back(this);
}

void PowerShape::OnDisable() { std::erase(ShownList(), this); }

const std::vector<PowerShape*>& PowerShape::Shown() { return ShownList(); }

void PowerShape::DrawAll(engine::DrawList& list) {
    if (ShownList().empty()) return;
    const engine::Rect block = TapClickArea::BlockRect();
    for (const PowerShape* s : ShownList()) {
        const engine::Transform* t = s->transform();
        if (s->kind == Kind::Beam) {
            // Beam ends are offset by the parent's position alone; its rotation and scale, and the
            // beam's own transform, are not applied.
            const engine::Transform* frame = t->parent();
            DrawBeam(list, *s, frame ? frame->position() : engine::Vector3{}, block);
            continue;
        }
        if (s->color.a <= 0) continue;
        const engine::Rect r = BoxOnScreen(*s, block);
        // Text wins over a sprite, and a sprite over the plain fill. Only the sprite turns with
        // its object.
        if (!s->text.empty()) {
            list.Text(r, s->text, s->fontSize, s->color, engine::TextAlign::MiddleCenter);
            continue;
        }
        if (s->sprite.empty()) {
            list.FillRect(r, s->color);
            continue;
        }
        // Mirrored as the model is: a turn counter-clockwise in its frame draws clockwise.
        const engine::Vector3 ax = t->rotation().Rotate({1, 0, 0});
        engine::DrawCommand& cmd = list.Emplace(engine::DrawCommand::Kind::Sprite, r, s->color);
        list.SetText(cmd, s->sprite);
        cmd.rotationDeg = -std::atan2(ax.y, ax.x) * engine::Mathf::Rad2Deg;
    }
}

void PowerLightLook::Update() {
    if (!shape) return;
    // A lost light or a fullIntensity of 0 or less gives 0, which hides the shape and avoids
    // dividing by zero.
    const float lit = light && fullIntensity > 0 ? std::clamp(light->intensity / fullIntensity, 0.0f, 1.0f) : 0.0f;
    shape->color.a = maxAlpha * lit;
}
