#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicDraw.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What a component is to the table, learnt once per class.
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

} // namespace

// ---- draw table ------------------------------------------------------------------------------

// The graphics of the subtree in draw order, each with its rectangle and its scope: the part of
// the tree under the nearest group, mask or canvas whose raycaster is off. Which objects and
// components take part is the subtree's shape, kept until its stamp moves; groups' numbers and
// masks' rectangles are plain fields and layouts, so each pass works the scopes out again (there
// are few of them).
struct Canvas::DrawTable {
    struct Scope {
        int32_t parent;              // -1 for the root's scope
        const CanvasGroup* group;    // an enabled group, or null
        const RectTransform* mask;   // the rectangle of an enabled mask, or null
        bool raycasterOn;            // false under a canvas whose raycaster is off
        // Worked out each pass.
        GraphicDrawContext draw;
        bool raycastable;
    };
    enum class Kind : uint8_t { Other, Image, Text };
    struct Entry {
        Graphic* graphic;
        const RectTransform* rect;
        uint32_t scope;
        Kind kind;
    };
    std::vector<Scope> scopes;
    std::vector<Entry> entries;
    uint64_t stamp = 0;
    bool built = false;

    static constexpr size_t kPrefetchAhead = 6;
    // The lines a draw reads: the graphic's fields, and the rectangle's layout numbers with its
    // cache.
    [[gnu::always_inline]] static void Prefetch(const Entry& e) {
        const char* g = reinterpret_cast<const char*>(e.graphic);
        __builtin_prefetch(g + 64);
        __builtin_prefetch(g + 128);
        if (const char* r = reinterpret_cast<const char*>(e.rect)) {
            __builtin_prefetch(r + 64);
            __builtin_prefetch(r + 128);
            __builtin_prefetch(r + 192);
            __builtin_prefetch(r + 256);
            __builtin_prefetch(r + 320);
        }
    }

    void Build(const Transform* root) {
        scopes.clear();
        entries.clear();
        Add(root, -1, true);
        stamp = root->treeStamp();
        built = true;
    }

    // Each object's components are looked at once: the first of each kind counts, as
    // GetComponent would find it.
    void Add(const Transform* t, int32_t scope, bool isRoot) {
        GameObject* go = t->gameObject();
        if (!go->activeSelf()) return;
        Component *canvas = nullptr, *ray = nullptr, *group = nullptr, *mask = nullptr;
        constexpr size_t kHeld = 4;  // objects with more graphics than this are looked at twice
        Graphic* graphics[kHeld];
        size_t graphicCount = 0;
        const size_t count = go->ComponentCount();
        for (size_t i = 0; i < count; ++i) {
            uint8_t role = RoleOf(go, i);
            if (role == kRoleKnown) continue;  // nothing the table cares about (the transform, mostly)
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
        bool raycasterOn = true;
        if (canvas) {
            if (!isRoot && !canvas->enabled()) return;  // a disabled sub-canvas hides its subtree
            if (canvas->enabled()) raycasterOn = !ray || ray->enabled();
        }
        const auto* g = group && group->enabled() ? static_cast<const CanvasGroup*>(group) : nullptr;
        const RectTransform* rect = ComponentCast<RectTransform>(t);
        const RectTransform* clipBy = mask && mask->enabled() ? rect : nullptr;
        if (isRoot || g || clipBy || !raycasterOn) {
            scopes.push_back({scope, g, clipBy, raycasterOn, {}, true});
            scope = static_cast<int32_t>(scopes.size() - 1);
        }
        auto add = [&](Graphic* graphic) {
            if (!graphic->enabled()) return;
            Kind kind = Kind::Other;
            if (graphic->classIndex() == detail::ClassIndexOf<Image>()) kind = Kind::Image;
            else if (graphic->classIndex() == detail::ClassIndexOf<Text>()) kind = Kind::Text;
            entries.push_back({graphic, rect, static_cast<uint32_t>(scope), kind});
        };
        if (graphicCount <= kHeld) {
            for (size_t i = 0; i < graphicCount; ++i) add(graphics[i]);
        } else {
            for (size_t i = 0; i < count; ++i) {
                if (!(RoleOf(go, i) & kRoleGraphic)) continue;
                Component* c = go->ComponentAt(i);
                if (!c->IsBeingDestroyed()) add(static_cast<Graphic*>(c));
            }
        }
        for (const Transform* child : t->children()) Add(child, scope, false);
    }

    // Parents come before their children, so one pass in order does it.
    void Refresh() {
        for (Scope& s : scopes) {
            GraphicDrawContext draw;
            bool raycastable = true;
            if (s.parent >= 0) {
                const Scope& p = scopes[static_cast<size_t>(s.parent)];
                draw = p.draw;
                raycastable = p.raycastable;
            }
            raycastable = raycastable && s.raycasterOn;
            if (s.group) {
                draw.alpha = s.group->ignoreParentGroups ? s.group->alpha : draw.alpha * s.group->alpha;
                if (!s.group->blocksRaycasts) raycastable = false;
            }
            if (s.mask) {
                Rect r = s.mask->ScreenRectTopLeft();
                draw.clipRect = draw.clip ? Intersect(draw.clipRect, r) : r;
                draw.clip = true;
            }
            s.draw = draw;
            s.raycastable = raycastable;
        }
    }
};

namespace {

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

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

const Canvas::DrawTable& Canvas::Table() {
    if (!table_) table_ = std::make_unique<DrawTable>();
    if (!table_->built || table_->stamp != transform()->treeStamp()) table_->Build(transform());
    table_->Refresh();
    return *table_;
}

void Canvas::DrawTree(DrawList& list) {
    if (!isRootCanvas() || !isActiveAndEnabled()) return;
    if (sortingOrder != layerOrder_) {
        // The sorting order changed: from the next frame on this canvas draws in its new place.
        OnDisable();
        OnEnable();
    }
    RectTransform::LayoutPass pass;
    const DrawTable& table = Table();
    const size_t n = table.entries.size();
    for (size_t i = 0; i < n; ++i) {
        // The elements lie apart in memory and each costs a few cache lines: ask for the ones a
        // few entries on while this one draws.
        if (i + DrawTable::kPrefetchAhead < n) DrawTable::Prefetch(table.entries[i + DrawTable::kPrefetchAhead]);
        const DrawTable::Entry& e = table.entries[i];
        const GraphicDrawContext& scope = table.scopes[e.scope].draw;
        if (e.kind == DrawTable::Kind::Other || !e.rect) [[unlikely]] {
            GraphicDrawContext ctx = scope;
            ctx.rect = e.rect;
            e.graphic->Draw(list, ctx);
            continue;
        }
        // The engine's own graphics are called directly, placed by this one look at the layout:
        // no virtual call and no second look per element.
        const RectTransform::Layout& l = e.rect->ResolveInline();
        const RectPlacement* at = &l.drawn;
        RectPlacement turned;
        if (!l.rotationKnown) [[unlikely]] {
            turned = e.rect->PlacementOf(l);
            at = &turned;
        }
        if (e.kind == DrawTable::Kind::Image) static_cast<const Image*>(e.graphic)->DrawInline(list, scope, *at);
        else static_cast<const Text*>(e.graphic)->DrawInline(list, scope, e.rect, *at);
    }
}

std::vector<Graphic*> Canvas::RaycastAll(Vector2 p) {
    std::vector<Graphic*> hits;
    RectTransform::LayoutPass pass;
    for (Canvas* c : RootCanvasesInOrder()) {
        const DrawTable& table = c->Table();
        for (const DrawTable::Entry& e : table.entries) {
            const DrawTable::Scope& s = table.scopes[e.scope];
            Graphic* g = e.graphic;
            if (!g->raycastTarget || !s.raycastable) continue;
            RectTransform* rt = g->rectTransform();
            if (!rt) continue;
            Rect r = rt->WorldRect();
            if (!r.Contains(p)) continue;
            if (s.draw.clip) {
                Vector2 q{p.x, static_cast<float>(Screen::height) - p.y};  // the clip is in draw space
                if (!s.draw.clipRect.Contains(q)) continue;
            }
            hits.push_back(g);
        }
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

namespace {
// Adds one group's rule to what the groups nearer the object said; false when the ones further up
// no longer count.
bool Fold(GroupState& s, const CanvasGroup* g) {
    if (!g->enabled() || g->IsBeingDestroyed()) return true;
    s.alpha *= g->alpha;
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    return !g->ignoreParentGroups;
}
} // namespace

GroupState GroupStateOf(const GameObject* go) {
    GroupState s;
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (g && !Fold(s, g)) break;
    }
    return s;
}

GroupState GroupStateCache::Of(const GameObject* go) {
    if (go != object_ || clock_ != Transform::ShapeClock()) {
        // Something changed shape somewhere; the groups above are looked for again only if it was
        // in this object's own tree. The cached groups are not read before this: one may be gone.
        const Transform* root = go->transform();
        while (root->parent()) root = root->parent();
        if (go != object_ || root != root_ || root->treeStamp() != rootStamp_) {
            groups_.clear();
            for (const Transform* t = go->transform(); t; t = t->parent())
                if (auto* g = t->gameObject()->GetComponent<CanvasGroup>()) groups_.push_back(g);
            object_ = go;
            root_ = root;
            rootStamp_ = root->treeStamp();
        }
        clock_ = Transform::ShapeClock();
    }
    GroupState s;
    for (const CanvasGroup* g : groups_)
        if (!Fold(s, g)) break;
    return s;
}

} // namespace engine
