#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Render.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

struct RendererState {
    std::weak_ptr<int> layer;  // dies with the draw layer when the engine is reset
    std::vector<Renderer*> enabled;
    uint32_t nextOrder = 1;
};

RendererState& S() {
    static RendererState s;
    return s;
}

struct Item {
    float depth;
    uint32_t order;
    detail::WorldShape shape;
    Color color;
};

// Screen pixels with the origin top-left, as the draw list wants them.
Vector2 ToList(Vector3 screen) { return {screen.x, static_cast<float>(Screen::height) - screen.y}; }

// Fills a convex outline with horizontal bands, at most 64 of them.
void FillConvex(DrawList& list, const std::vector<Vector2>& poly, Color c) {
    if (poly.size() < 3) return;
    float top = poly[0].y, bottom = poly[0].y;
    for (const Vector2& p : poly) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int rows = std::clamp(static_cast<int>(std::ceil((bottom - top) / 2)), 1, 64);
    const float dy = (bottom - top) / static_cast<float>(rows);
    for (int r = 0; r < rows; ++r) {
        float y = top + (static_cast<float>(r) + 0.5f) * dy;
        float left = 1e30f, right = -1e30f;
        for (size_t i = 0; i < poly.size(); ++i) {
            Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
            if ((a.y <= y && b.y >= y) || (b.y <= y && a.y >= y)) {
                float x = std::fabs(b.y - a.y) < 1e-6f ? std::min(a.x, b.x) : a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
                left = std::min(left, x);
                right = std::max(right, std::fabs(b.y - a.y) < 1e-6f ? std::max(a.x, b.x) : x);
            }
        }
        // A band overlaps the next by a pixel, so rounding to whole pixels leaves no gap.
        if (right > left) list.FillRect({left, top + static_cast<float>(r) * dy, right - left, dy + 1.0f}, c);
    }
}

std::vector<Vector2> Hull(std::vector<Vector2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Vector2> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    h.resize(k > 1 ? k - 1 : k);
    return h;
}

void DrawItem(DrawList& list, const CameraView& view, const Item& it) {
    const detail::WorldShape& s = it.shape;
    Vector3 centre = s.flat ? Vector3{s.center.x, s.center.y, s.depth} : s.center;
    if (s.kind == detail::ShapeKind::Sphere) {
        Vector2 c = ToList(view.WorldToScreenPoint(centre));
        float r = s.radius / view.WorldUnitsPerPixel(it.depth);
        std::vector<Vector2> disc;
        const int sides = std::clamp(static_cast<int>(r), 8, 32);
        for (int i = 0; i < sides; ++i) {
            float a = static_cast<float>(i) * 2 * Mathf::PI / static_cast<float>(sides);
            disc.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
        FillConvex(list, disc, it.color);
        return;
    }
    std::vector<Vector2> corners;
    for (int i = 0; i < (s.flat ? 4 : 8); ++i) {
        Vector3 local{(i & 1) ? s.half.x : -s.half.x, (i & 2) ? s.half.y : -s.half.y, (i & 4) ? s.half.z : -s.half.z};
        corners.push_back(ToList(view.WorldToScreenPoint(centre + s.rotation.Rotate(local))));
    }
    FillConvex(list, Hull(std::move(corners)), it.color);
}

void UnitBox(const Transform* t, detail::WorldShape& out) {
    out.kind = detail::ShapeKind::Box;
    out.center = t->position();
    out.rotation = t->rotation();
    Vector3 s = t->lossyScale();
    out.half = Vector3{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)} / 2;
    out.depth = out.center.z;
}

} // namespace

void Renderer::OnEnable() {
    auto& s = S();
    if (s.layer.expired()) {
        s.enabled.clear();
        auto token = std::make_shared<int>(0);
        s.layer = token;
        Graphics::AddLayer(kLayerOrder, [token](DrawList& list) { DrawAll(list); });
    }
    order_ = s.nextOrder++;
    s.enabled.push_back(this);
}

void Renderer::OnDisable() {
    auto& e = S().enabled;
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

void Renderer::DrawAll(DrawList& list) {
    const auto& enabled = S().enabled;
    if (enabled.empty()) return;
    const CameraView view = CameraView::MainOrDefault();
    std::vector<Item> items;
    items.reserve(enabled.size());
    for (Renderer* r : enabled) {
        if (!r->drawShape || r->color.a <= 0) continue;
        Item it{0, r->order_, {}, r->color};
        if (auto* c = r->gameObject()->GetComponent<ColliderShape>())
            detail::PhysicsWorld::ComputeShape(c, it.shape);
        else
            UnitBox(r->transform(), it.shape);
        if (it.shape.kind == detail::ShapeKind::Plane) continue;
        Vector3 centre = it.shape.flat ? Vector3{it.shape.center.x, it.shape.center.y, it.shape.depth} : it.shape.center;
        it.depth = view.WorldToScreenPoint(centre).z;
        if (it.depth <= view.nearClipPlane) continue;
        items.push_back(it);
    }
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.depth > b.depth || (a.depth == b.depth && a.order < b.order); });
    for (const Item& it : items) DrawItem(list, view, it);
}

} // namespace engine
