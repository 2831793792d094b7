// World drawing: every enabled renderer's outline, projected and filled with bands, or its picture
// over the shape's face, once for each camera whose culling mask holds its layer. A renderer keeps
// its bands (and its picture's place) while its shape and the view stay bit for bit as they were
// (a dirty check of its own inputs, no scan; the frame's few cameras each keep their view's
// generation, so a camera that rides on the main one costs the main one nothing), so a still
// object costs a comparison and its bands' commands. Whether a picture exists is asked once per
// name it takes, not per frame. A frame
// may hold dozens of flying pieces, so making an outline allocates nothing and does each step
// once: the view's projection is set up once a frame, a disc's turns come from a table, and a
// band only looks at the edges that span it.
#include "engine/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace detail {

// A renderer's outline as last drawn: the bands of its shape as that view saw it, and where its
// picture goes.
struct RendererOutline {
    WorldShape shape;
    uint64_t view = 0;  // the view generation it was made under; 0: none yet
    float depth = 0;    // in front of the camera
    std::vector<Rect> bands;
    Rect face;                // the shape's face through its centre, unturned, in screen pixels
    float faceTurnDeg = 0;    // counterclockwise on the screen
    std::string pictureName;  // the name last asked about, and whether a picture answered
    bool picture = false;
    bool made = false;  // the face (with a picture) or the bands (without) are up to date
};

} // namespace detail
namespace {

// Where a renderer stands in the drawing order, with what it draws.
struct DrawKey {
    float depth;
    uint32_t order;
    const detail::RendererOutline* outline;
    Color color;
};

// What the view's drawing depends on, as bits: the camera's pose and lens and the screen's size.
using ViewBits = std::array<float, 16>;

// A view drawn lately and the generation its outlines carry. A generation stands for one view's
// bits for good: an outline made under it is good whenever that view is seen again.
struct SeenView {
    ViewBits bits{};
    uint64_t generation = 0;  // 0: an empty slot
};

struct RendererState {
    std::weak_ptr<int> layer;  // dies with the draw layers when the engine is reset
    std::vector<Renderer*> enabled;
    uint32_t nextOrder = 1;
    // The frame's order of drawing and of cameras, kept so a frame allocates nothing once grown.
    std::vector<DrawKey> keys;
    std::vector<Camera*> cameras;
    // The views of the last few cameras drawn; an outline made under another view is made again.
    std::array<SeenView, 4> views{};
    size_t nextSlot = 0;
    uint64_t lastGeneration = 0;
};

RendererState& TheRenderer() {
    static RendererState s;
    return s;
}

// ---- outlines ----------------------------------------------------------------------------

constexpr int kMinSides = 8, kMaxSides = 32;
constexpr int kMaxBands = 64;

// Screen pixels with the origin top-left, as the draw list wants them.
Vector2 ToList(Vector3 screen) { return {screen.x, static_cast<float>(Screen::height) - screen.y}; }

// The cosines and sines of a disc's corners for every number of sides it can have: the same
// numbers the turn of each corner gives, taken once instead of in every frame.
struct DiscTurns {
    std::array<Vector2, (kMinSides + kMaxSides) * (kMaxSides - kMinSides + 1) / 2> turns;
    std::array<int, kMaxSides + 1> first{};
    DiscTurns() {
        int at = 0;
        for (int sides = kMinSides; sides <= kMaxSides; ++sides) {
            first[sides] = at;
            for (int i = 0; i < sides; ++i) {
                float a = static_cast<float>(i) * 2 * Mathf::PI / static_cast<float>(sides);
                turns[at++] = {std::cos(a), std::sin(a)};
            }
        }
    }
    const Vector2* Of(int sides) const { return &turns[first[sides]]; }
};

// A disc of radius r pixels has one side per pixel of radius, within the limits.
int DiscSides(float r) {
    if (!(r > kMinSides)) return kMinSides;  // also a radius that is no number
    return r >= kMaxSides ? kMaxSides : static_cast<int>(r);
}

// The convex hull of n points (monotone chain), in order around it; returns its size. The
// points are sorted in place. hull has room for 2n points.
int Hull(Vector2* pts, int n, Vector2* hull) {
    // Insertion sort: a box has eight corners, and it keeps a point that is no number in bounds.
    auto less = [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && less(pts[j], pts[j - 1]); --j) std::swap(pts[j], pts[j - 1]);
    auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    int k = 0;
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    for (int i = n - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    return k > 1 ? k - 1 : k;
}

// Covers a convex outline of at most 32 points with horizontal bands, at most 64 of them. A band
// reaches from the leftmost to the rightmost crossing of its middle with the outline's edges. The
// middles go down the screen in order, so each edge finds the bands it spans by two searches and
// gives them its crossings: the work follows the bands drawn, not bands times edges.
int FillConvex(const Vector2* poly, int n, Rect* bands) {
    if (n < 3) return 0;
    float top = poly[0].y, bottom = poly[0].y;
    for (int i = 0; i < n; ++i) {
        top = std::min(top, poly[i].y);
        bottom = std::max(bottom, poly[i].y);
    }
    if (!std::isfinite(bottom - top)) return 0;  // an outline that is no number covers nothing
    const int rows = std::clamp(static_cast<int>(std::ceil((bottom - top) / 2)), 1, kMaxBands);
    const float dy = (bottom - top) / static_cast<float>(rows);
    float middle[kMaxBands], left[kMaxBands], right[kMaxBands];
    for (int r = 0; r < rows; ++r) {
        middle[r] = top + (static_cast<float>(r) + 0.5f) * dy;
        left[r] = 1e30f;
        right[r] = -1e30f;
    }
    for (int i = 0; i < n; ++i) {
        const Vector2 a = poly[i], b = poly[i + 1 < n ? i + 1 : 0];
        const float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
        if (std::isnan(a.y) || std::isnan(b.y)) continue;  // spans no height
        const int first = static_cast<int>(std::lower_bound(middle, middle + rows, lo) - middle);
        const int end = static_cast<int>(std::upper_bound(middle + first, middle + rows, hi) - middle);
        if (std::fabs(b.y - a.y) < 1e-6f) {  // level: the whole edge lies in its bands
            for (int r = first; r < end; ++r) {
                left[r] = std::min(left[r], std::min(a.x, b.x));
                right[r] = std::max(right[r], std::max(a.x, b.x));
            }
            continue;
        }
        for (int r = first; r < end; ++r) {
            const float x = a.x + (middle[r] - a.y) / (b.y - a.y) * (b.x - a.x);
            left[r] = std::min(left[r], x);
            right[r] = std::max(right[r], x);
        }
    }
    int count = 0;
    for (int r = 0; r < rows; ++r)
        // A band overlaps the next by a pixel, so rounding to whole pixels leaves no gap.
        if (right[r] > left[r]) bands[count++] = {left[r], top + static_cast<float>(r) * dy, right[r] - left[r], dy + 1.0f};
    return count;
}

// The bands of a shape at that depth as the view sees it. Flattened: the projections, the hull
// and the fill are small steps taken many times per shape.
[[gnu::flatten]] void MakeBands(const ViewProjection& view, const detail::WorldShape& s, float depth, std::vector<Rect>& out) {
    Rect bands[kMaxBands];
    int count;
    Vector3 centre = s.flat ? Vector3{s.center.x, s.center.y, s.depth} : s.center;
    if (s.kind == detail::ShapeKind::Sphere) {
        static const DiscTurns kTurns;
        Vector2 c = ToList(view.WorldToScreenPoint(centre));
        float r = s.radius / view.WorldUnitsPerPixel(depth);
        const int sides = DiscSides(r);
        const Vector2* turn = kTurns.Of(sides);
        Vector2 disc[kMaxSides];
        for (int i = 0; i < sides; ++i) disc[i] = {c.x + r * turn[i].x, c.y + r * turn[i].y};
        count = FillConvex(disc, sides, bands);
    } else {
        Vector2 corners[8], hull[16];
        const int n = s.flat ? 4 : 8;
        for (int i = 0; i < n; ++i) {
            Vector3 local{(i & 1) ? s.half.x : -s.half.x, (i & 2) ? s.half.y : -s.half.y, (i & 4) ? s.half.z : -s.half.z};
            corners[i] = ToList(view.WorldToScreenPoint(centre + s.rotation.Rotate(local)));
        }
        count = FillConvex(hull, Hull(corners, n, hull), bands);
    }
    out.assign(bands, bands + count);
}

// The face a picture covers: the shape's cross-section through its centre, facing the viewer (a
// box's own x and y axes, a disc's square), as a rectangle turned about its centre.
void MakeFace(const ViewProjection& view, const detail::WorldShape& s, float depth, Rect& face, float& turnDeg) {
    const Vector3 centre = s.flat ? Vector3{s.center.x, s.center.y, s.depth} : s.center;
    const Vector2 c = ToList(view.WorldToScreenPoint(centre));
    if (s.kind == detail::ShapeKind::Sphere) {
        const float r = s.radius / view.WorldUnitsPerPixel(depth);
        face = {c.x - r, c.y - r, 2 * r, 2 * r};
        turnDeg = 0;
        return;
    }
    const Vector2 ax = ToList(view.WorldToScreenPoint(centre + s.rotation.Rotate({s.half.x, 0, 0}))) - c;
    const Vector2 ay = ToList(view.WorldToScreenPoint(centre + s.rotation.Rotate({0, s.half.y, 0}))) - c;
    const float w = 2 * std::sqrt(ax.x * ax.x + ax.y * ax.y), h = 2 * std::sqrt(ay.x * ay.x + ay.y * ay.y);
    face = {c.x - w / 2, c.y - h / 2, w, h};
    // The list's y runs down: a turn to the left shows as x rising up the screen.
    turnDeg = std::atan2(-ax.y, ax.x) * Mathf::Rad2Deg;
}

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Whether two shapes draw alike: the fields drawing reads, bit for bit (a number that is no
// number never matches, so such a shape is made again each frame, as before).
bool SameOutline(const detail::WorldShape& a, const detail::WorldShape& b) {
    return a.kind == b.kind && a.flat == b.flat && SameBits(a.center, b.center) && SameBits(a.half, b.half) &&
           SameBits(a.radius, b.radius) && SameBits(a.rotation, b.rotation) && SameBits(a.depth, b.depth);
}

ViewBits BitsOf(const CameraView& v) {
    return {v.position.x,       v.position.y,
            v.position.z,       v.rotation.x,
            v.rotation.y,       v.rotation.z,
            v.rotation.w,       v.orthographic ? 1.0f : 0.0f,
            v.orthographicSize, v.fieldOfView,
            v.nearClipPlane,    v.pixelWidth,
            v.pixelHeight,      static_cast<float>(Screen::width),
            static_cast<float>(Screen::height), 0};
}

uint64_t GenerationOf(RendererState& s, const CameraView& v) {
    const ViewBits bits = BitsOf(v);
    for (const SeenView& seen : s.views)
        if (seen.generation != 0 && SameBits(seen.bits, bits)) return seen.generation;
    SeenView& slot = s.views[s.nextSlot];
    s.nextSlot = (s.nextSlot + 1) % s.views.size();
    slot = {bits, ++s.lastGeneration};
    return slot.generation;
}

// The enabled cameras in drawing order: ascending depth, equal depths in the order they were
// enabled. An insertion sort: a frame has a handful of cameras, and it asks for no buffer.
const std::vector<Camera*>& DrawingCameras(RendererState& s) {
    auto& c = s.cameras;
    c.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    for (size_t i = 1; i < c.size(); ++i)
        for (size_t j = i; j > 0 && c[j]->depth < c[j - 1]->depth; --j) std::swap(c[j], c[j - 1]);
    return c;
}

// Only the main camera's target is drawn into: another camera with one shows nowhere.
bool DrawsToScreen(const Camera* c) { return c->targetTexture == nullptr; }

void UnitBox(const Transform* t, detail::WorldShape& out) {
    out.kind = detail::ShapeKind::Box;
    out.center = t->position();
    out.rotation = t->rotation();
    Vector3 s = t->lossyScale();
    out.half = Vector3{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)} / 2;
    out.depth = out.center.z;
}

} // namespace

// ---- the renderers -------------------------------------------------------------------------

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::OnEnable() {
    auto& s = TheRenderer();
    if (s.layer.expired()) {
        s.enabled.clear();
        auto token = std::make_shared<int>(0);
        s.layer = token;
        Graphics::AddLayer(kLayerOrder, [token](DrawList& list) { DrawAll(list); });
        Graphics::AddLayer(kOverLayerOrder, [token](DrawList& list) { DrawOver(list); });
    }
    order_ = s.nextOrder++;
    s.enabled.push_back(this);
}

void Renderer::OnDisable() {
    auto& e = TheRenderer().enabled;
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

void Renderer::DrawAll(DrawList& list) {
    auto& state = TheRenderer();
    if (state.enabled.empty()) return;
    const Camera* main = Camera::main();
    if (!main) {
        DrawSeen(list, CameraView{}, -1);
        return;
    }
    for (const Camera* c : DrawingCameras(state))
        if (c == main || (c->depth <= main->depth && DrawsToScreen(c))) DrawSeen(list, c->View(), c->cullingMask);
}

void Renderer::DrawOver(DrawList& list) {
    auto& state = TheRenderer();
    const Camera* main = Camera::main();
    if (state.enabled.empty() || !main) return;
    for (const Camera* c : DrawingCameras(state))
        if (c->depth > main->depth && DrawsToScreen(c)) DrawSeen(list, c->View(), c->cullingMask);
}

void Renderer::DrawSeen(DrawList& list, const CameraView& camera, int32_t cullingMask) {
    auto& state = TheRenderer();
    const ViewProjection view(camera);
    const uint64_t generation = GenerationOf(state, camera);
    const auto mask = static_cast<uint32_t>(cullingMask);
    auto& keys = state.keys;
    keys.clear();
    for (Renderer* r : state.enabled) {
        if (!r->drawShape || r->color.a <= 0) continue;
        if (mask != ~0u && !(mask & (1u << (r->gameObject()->layer & 31)))) continue;
        detail::WorldShape shape;
        if (auto* c = r->gameObject()->GetComponent<ColliderShape>())
            detail::PhysicsWorld::ComputeShape(c, shape);
        else
            UnitBox(r->transform(), shape);
        if (shape.kind == detail::ShapeKind::Plane) continue;
        if (!r->outline_) r->outline_ = std::make_unique<detail::RendererOutline>();
        detail::RendererOutline& o = *r->outline_;
        if (o.view != generation || !SameOutline(o.shape, shape)) {
            o.shape = shape;
            o.view = generation;
            o.depth = view.Depth(shape.flat ? Vector3{shape.center.x, shape.center.y, shape.depth} : shape.center);
            o.made = false;
        }
        if (o.depth <= view.nearClipPlane()) continue;
        if (o.pictureName != r->sprite) {
            o.pictureName = r->sprite;
            const bool picture = !o.pictureName.empty() && Resources::Load<Sprite>(o.pictureName) != nullptr;
            if (picture != o.picture) o.made = false;
            o.picture = picture;
        }
        // Only what is drawn is made: the face under a picture, else the bands.
        if (!o.made) {
            if (o.picture) MakeFace(view, shape, o.depth, o.face, o.faceTurnDeg);
            else MakeBands(view, shape, o.depth, o.bands);
            o.made = true;
        }
        keys.push_back({o.depth, r->order_, &o, r->color});
    }
    // Farther first; among equals, the one enabled later lies on top.
    std::sort(keys.begin(), keys.end(),
              [](const DrawKey& a, const DrawKey& b) { return a.depth > b.depth || (a.depth == b.depth && a.order < b.order); });
    for (const DrawKey& k : keys) {
        const detail::RendererOutline& o = *k.outline;
        if (o.picture) {
            list.Emplace(DrawCommand::Kind::Sprite, o.face, k.color, list.Keep(o.pictureName), false, {}, o.faceTurnDeg);
            continue;
        }
        for (const Rect& band : o.bands) list.FillRect(band, k.color);
    }
}

} // namespace engine
