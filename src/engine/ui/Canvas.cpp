#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct WalkState {
    GraphicDrawContext draw;
    bool raycastable = true;  // canvas enabled with its raycaster on, groups block raycasts
};

// What a component is to the walk, learnt once per class.
enum Role : uint8_t {
    kRoleKnown = 1,
    kRoleCanvas = 2,
    kRoleRaycaster = 4,
    kRoleGroup = 8,
    kRoleMask = 16,
    kRoleGraphic = 32,
};

std::vector<uint8_t> g_roles;  // by class index

uint8_t LearnRole(Component* c, detail::ClassIndex k) {
    uint8_t role = kRoleKnown;
    if (ComponentCast<Canvas>(c)) role |= kRoleCanvas;
    if (ComponentCast<GraphicRaycaster>(c)) role |= kRoleRaycaster;
    if (ComponentCast<CanvasGroup>(c)) role |= kRoleGroup;
    if (ComponentCast<RectMask2D>(c)) role |= kRoleMask;
    if (ComponentCast<Graphic>(c)) role |= kRoleGraphic;
    if (k != detail::kNoClass) {
        if (g_roles.size() <= k) g_roles.resize(k + 1, 0);
        g_roles[k] = role;
    }
    return role;
}

uint8_t RoleOf(const GameObject* go, size_t i) {
    detail::ClassIndex k = go->ComponentClassAt(i);
    if (k < g_roles.size() && g_roles[k]) return g_roles[k];
    return LearnRole(go->ComponentAt(i), k);
}

// Visits the graphics of a subtree in draw order with what applies to each. Each object's
// components are looked at once: the first of each kind counts, as GetComponent would find it.
template <class Visit>
void Walk(const Transform* t, const WalkState& outer, bool isRoot, Visit& visit) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    Component *canvas = nullptr, *ray = nullptr, *group = nullptr, *mask = nullptr;
    constexpr size_t kHeld = 4;  // objects with more graphics than this are looked at twice
    Graphic* graphics[kHeld];
    size_t graphicCount = 0;
    const size_t count = go->ComponentCount();
    for (size_t i = 0; i < count; ++i) {
        uint8_t role = RoleOf(go, i);
        if (role == kRoleKnown) continue;  // nothing the walk cares about (the transform, mostly)
        Component* c = go->ComponentAt(i);
        if (c->IsBeingDestroyed()) continue;
        if (role & kRoleGraphic) {
            if (graphicCount < kHeld) graphics[graphicCount] = static_cast<Graphic*>(c);
            ++graphicCount;
        }
        if (role == (kRoleKnown | kRoleGraphic)) continue;
        if ((role & kRoleCanvas) && !canvas) canvas = c;
        if ((role & kRoleRaycaster) && !ray) ray = c;
        if ((role & kRoleGroup) && !group) group = c;
        if ((role & kRoleMask) && !mask) mask = c;
    }
    WalkState state = outer;
    if (canvas) {
        if (!isRoot && !canvas->enabled()) return;
        if (canvas->enabled()) state.raycastable = isRoot ? (!ray || ray->enabled()) : (state.raycastable && (!ray || ray->enabled()));
    }
    if (auto* g = static_cast<CanvasGroup*>(group); g && g->enabled()) {
        state.draw.alpha = g->ignoreParentGroups ? g->alpha : state.draw.alpha * g->alpha;
        if (!g->blocksRaycasts) state.raycastable = false;
    }
    state.draw.rect = ComponentCast<RectTransform>(t);
    if (mask && mask->enabled() && state.draw.rect) {
        Rect r = state.draw.rect->ScreenRectTopLeft();
        state.draw.clipRect = state.draw.clip ? Intersect(state.draw.clipRect, r) : r;
        state.draw.clip = true;
    }
    if (graphicCount <= kHeld) {
        for (size_t i = 0; i < graphicCount; ++i)
            if (graphics[i]->enabled()) visit(graphics[i], state);
    } else {
        for (size_t i = 0; i < count; ++i) {
            if (!(RoleOf(go, i) & kRoleGraphic)) continue;
            Component* c = go->ComponentAt(i);
            if (!c->IsBeingDestroyed() && c->enabled()) visit(static_cast<Graphic*>(c), state);
        }
    }
    for (Transform* child : t->children()) Walk(child, state, false, visit);
}

std::vector<Canvas*> RootCanvasesInOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Object::FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

} // namespace

bool Canvas::isRootCanvas() const {
    auto* rt = ComponentCast<RectTransform>(transform());
    return rt && !rt->parentRect();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    if (auto* s = gameObject()->GetComponent<CanvasScaler>(); s && s->enabled()) return s->ComputeScaleFactor();
    return 1;
}

void Canvas::DrawTree(DrawList& list) {
    if (!isRootCanvas() || !isActiveAndEnabled()) return;
    if (sortingOrder != layerOrder_) {
        // The sorting order changed: from the next frame on this canvas draws in its new place.
        OnDisable();
        OnEnable();
    }
    auto visit = [&list](Graphic* g, const WalkState& s) { g->Draw(list, s.draw); };
    RectTransform::LayoutPass pass;
    Walk(transform(), WalkState{}, true, visit);
}

std::vector<Graphic*> Canvas::RaycastAll(Vector2 p) {
    std::vector<Graphic*> hits;
    RectTransform::LayoutPass pass;
    for (Canvas* c : RootCanvasesInOrder()) {
        auto visit = [&hits, p](Graphic* g, const WalkState& s) {
            if (!g->raycastTarget || !s.raycastable) return;
            RectTransform* rt = g->rectTransform();
            if (!rt) return;
            Rect r = rt->WorldRect();
            if (!r.Contains(p)) return;
            if (s.draw.clip) {
                Vector2 q{p.x, static_cast<float>(Screen::height) - p.y};  // the clip is in draw space
                if (!s.draw.clipRect.Contains(q)) return;
            }
            hits.push_back(g);
        };
        Walk(c->transform(), WalkState{}, true, visit);
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void Canvas::OnEnable() {
    EventSystem::EnsureRunning();
    Handle<Canvas> self(this);
    layerOrder_ = sortingOrder;
    layer_ = Graphics::AddLayer(kLayerBase + sortingOrder, [self](DrawList& list) {
        if (Canvas* c = self.get()) c->DrawTree(list);
    });
}

void Canvas::OnDisable() {
    if (layer_) Graphics::RemoveLayer(layer_);
    layer_ = 0;
}

GroupState GroupStateOf(const GameObject* go) {
    GroupState s;
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        s.alpha *= g->alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        if (g->ignoreParentGroups) break;
    }
    return s;
}

} // namespace engine
