/*
 * Builds a tool picture from circles, lines and polygons, and a radial halo. Head shapes are laid
 * out in a frame tilted 45 degrees with its origin at the top of the handle, and At turns those
 * coordinates into pixels. PaintTool draws handle and head on separate bitmaps, lights each,
 * merges and outlines them, and returns the result as a texture; Head picks the shape, and Blade
 * serves the two curved ones.
 */
#include "engine/art/ToolArt.h"

#include <algorithm>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"

namespace engine::art {

namespace {

constexpr float kHalfRoot2 = 0.70710678f;
// The handle runs from the grip at the lower left to the head at the upper right.
constexpr Vector2 kGrip{5.5f, 26.5f};
constexpr Vector2 kTop{22.0f, 10.0f};
// Pixel y grows downward, so up is negative y. Both axes have length 1, which keeps the distances
// given to At in pixels.
constexpr Vector2 kAlong{kHalfRoot2, -kHalfRoot2};   // up the handle
constexpr Vector2 kAcross{kHalfRoot2, kHalfRoot2};   // across it, toward the lower right

Vector2 At(float along, float across) { return kTop + kAlong * along + kAcross * across; }

// A curved blade across the top of the handle, from `from` to `to` (-1 .. 1 across), its tips
// bending down the handle.
void Blade(Bitmap& b, const ToolLook& look, float from, float to) {
    const float reach = 8.5f + 4.5f * look.headSize, bend = 1.6f + 1.4f * look.headSize;
    // Discs about a pixel apart along the curve.
    for (int i = 0; i <= 24; ++i) {
        const float t = from + (to - from) * static_cast<float>(i) / 24;
        // 6.2 pixels wide at the handle (t = 0), about 2.1 at a full tip (t = -1 or 1).
        const float width = 5.4f * (1 - 0.76f * std::abs(t)) + 0.8f;
        b.FillCircle(At(-bend * t * t, t * reach).x, At(-bend * t * t, t * reach).y, width / 2, look.head, false);
    }
}

void Head(Bitmap& b, const ToolLook& look) {
    // Must stay equal to the reach in Blade, or the mattock's two halves stop matching in scale.
    const float reach = 8.5f + 4.5f * look.headSize;
    switch (look.shape) {
    case ToolShape::Pick:
        Blade(b, look, -1, 1);
        break;
    case ToolShape::Hammer: {
        const float half = 0.66f * reach, thick = 2.4f + 0.9f * look.headSize;
        b.FillPolygon({At(1 + thick, -half), At(1 + thick, half), At(1 - thick, half), At(1 - thick, -half)}, look.head, false);
        // The striking faces.
        b.StrokeLine(At(1 + thick, half), At(1 - thick, half), 1.2f, Shade(look.head, 0.75f), false);
        b.StrokeLine(At(1 + thick, -half), At(1 - thick, -half), 1.2f, Shade(look.head, 0.75f), false);
        break;
    }
    // The cutting edge bows out to 0.98 of the reach on the lower right; the second polygon is a
    // short spike on the other side.
    case ToolShape::Axe:
        b.FillPolygon({At(-1, 0.5f), At(-4, 0.8f * reach), At(1.5f, 0.98f * reach), At(6, 0.8f * reach), At(3, 0.5f)}, look.head, false);
        b.FillPolygon({At(-1.5f, 0), At(2.5f, 0), At(0.5f, -0.55f * reach)}, look.head, false);
        break;
    case ToolShape::Mattock:
        Blade(b, look, -1, 0);
        b.FillPolygon({At(-1.5f, 0), At(-3.5f, 0.72f * reach), At(4.5f, 0.72f * reach), At(2.5f, 0)}, look.head, false);
        break;
    case ToolShape::Wand: {
        const Vector2 orb = At(2, 0);
        b.FillCircle(orb.x, orb.y, 3.6f + 1.2f * look.headSize, look.head, false);
        b.Set(static_cast<int>(orb.x) - 1, static_cast<int>(orb.y) - 2, Color::White());
        break;
    }
    case ToolShape::Prong: {
        const float half = 0.5f * reach;
        b.StrokeLine(At(0, -half), At(0, half), 2.6f, look.head, false);
        for (float across : {-half, 0.0f, half}) {
            b.StrokeLine(At(0, across), At(6.5f, across), 2.0f, look.head, false);
            // Barbed tips.
            b.StrokeLine(At(6.5f, across), At(4.8f, across - 1.4f), 1.2f, look.head, false);
            b.StrokeLine(At(6.5f, across), At(4.8f, across + 1.4f), 1.2f, look.head, false);
        }
        break;
    }
    }
    // Alpha only switches the gem on: its disc is drawn opaque. Coming after the shapes, it lies
    // on top of whichever was drawn.
    if (look.accent.a > 0) {
        const Vector2 gem = At(0.5f, 0);
        b.FillCircle(gem.x, gem.y, 1.7f, WithAlpha(look.accent, 1), false);
        b.Set(static_cast<int>(gem.x) - 1, static_cast<int>(gem.y) - 1, Mix(look.accent, Color::White(), 0.7f));
    }
}

} // namespace

std::shared_ptr<Texture2D> PaintTool(const ToolLook& look) {
    constexpr int N = kToolSize;
    const bool wand = look.shape == ToolShape::Wand;
    Bitmap handle(N, N);
    handle.StrokeLine(kGrip, kTop + kAlong * (wand ? 0.0f : 1.5f), wand ? 2.2f : 2.8f, look.handle, false);
    // The grip's wrapping (its colour tells the texture level) and the pommel.
    handle.StrokeLine(kGrip + kAlong * 3.0f, kGrip + kAlong * 6.0f, wand ? 3.0f : 3.6f, look.band, false);
    handle.FillCircle(kGrip.x, kGrip.y, 1.9f, Shade(look.band, 0.8f), false);
    // Lit before the merge, so handle and head are each shaded by their own edges, even where they
    // overlap.
    handle.LightRims(0.38f, 0.68f);

    Bitmap head(N, N);
    Head(head, look);
    head.LightRims(0.38f, 0.68f);

    Bitmap tool(N, N);
    tool.Over(handle);
    tool.Over(head);
    // Outlined once merged, so no line parts head from handle, and before the badge is added, so
    // the line follows the tool.
    tool.Outline(kOutlineInk);

    Bitmap out(N, N);
    if (look.menu) out.FillCircle(16, 16, 15.5f, WithAlpha(Mix(look.head, Color::White(), 0.6f), 0.35f), true);
    out.Over(tool);
    return out.ToTexture(FilterMode::Point);
}

std::shared_ptr<Texture2D> PaintGlow() {
    constexpr int N = kToolSize;
    Bitmap b(N, N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - N / 2.0f, dy = static_cast<float>(y) + 0.5f - N / 2.0f;
            // Corner pixels lie about 1.37 half-widths out; without the clamp the squared falloff
            // below would rise again there.
            const float t = std::min(1.0f, std::sqrt(dx * dx + dy * dy) / (N / 2.0f));
            b.Set(x, y, WithAlpha(Color::White(), (1 - t) * (1 - t)));
        }
    return b.ToTexture(FilterMode::Bilinear);
}

} // namespace engine::art
