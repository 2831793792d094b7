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

// Visits the graphics of a subtree in draw order with what applies to each.
template <class Visit>
void Walk(const Transform* t, WalkState state, bool isRoot, Visit& visit) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    if (!isRoot) {
        if (auto* c = go->GetComponent<Canvas>(); c && !c->enabled()) return;
    }
    if (auto* c = go->GetComponent<Canvas>()) {
        auto* ray = go->GetComponent<GraphicRaycaster>();
        if (c->enabled()) state.raycastable = isRoot ? (!ray || ray->enabled()) : (state.raycastable && (!ray || ray->enabled()));
    }
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
        state.draw.alpha = g->ignoreParentGroups ? g->alpha : state.draw.alpha * g->alpha;
        if (!g->blocksRaycasts) state.raycastable = false;
    }
    if (auto* m = go->GetComponent<RectMask2D>(); m && m->enabled()) {
        if (auto* rt = ComponentCast<RectTransform>(t)) {
            Rect r = rt->ScreenRectTopLeft();
            state.draw.clipRect = state.draw.clip ? Intersect(state.draw.clipRect, r) : r;
            state.draw.clip = true;
        }
    }
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled()) visit(g, state);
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
    Walk(transform(), WalkState{}, true, visit);
}

std::vector<Graphic*> Canvas::RaycastAll(Vector2 p) {
    std::vector<Graphic*> hits;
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
