#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>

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
    std::vector<RectPlacement> placed;  // by entry: this pass's placement (Image and Text only)
    uint64_t stamp = 0;
    bool built = false;

    // ---- kept commands ----
    static constexpr size_t kSeenBytes = 96, kMinSeenBytes = 80;
    // The commands of the last drawing pass, by entry, with what each was made from: an entry
    // whose layout (its stamp), scope values and graphic fields are bit for bit as they were hands
    // on its kept commands instead of making them again. The fields are public and written
    // directly, so they are compared rather than trusted. Graphics of other classes, turned
    // rectangles and texts with tags are made afresh in every pass ("live").
    struct Kept {
        uint64_t layoutStamp = 0;  // 0: nothing kept
        uint32_t first = 0;        // in `kept`
        uint32_t count = 0;
        bool live = true;
        bool reusable = false;  // not live, one command: the case compared in place
        // The graphic's bytes from its colour to its last drawn field, as they were.
        alignas(16) unsigned char seen[kSeenBytes];
    };
    std::vector<Kept> keptBy;                    // by entry
    std::vector<DrawCommand> kept;               // in entry order; texts held by `keptTexts`
    DrawList keptTexts;                          // only its text storage is used
    size_t keptTextBytes = 0;                    // given to `keptTexts` since it was laid anew
    size_t keptBase = 0;                         // of which it held right after
    std::vector<uint8_t> scopeChanged;           // by scope, this pass
    std::vector<GraphicDrawContext> scopeDrawn;  // by scope: the values the kept commands used
    struct Made {
        uint32_t entry, first, count;  // in `scratch`
    };
    std::vector<Made> made;  // this pass's new commands, by entry in order
    DrawList scratch;
    // Set once a drawing pass has checked every entry's layout against its parent as the tree
    // stands: until the shape moves again, no entry has a new parent and each layout recorded the
    // one it has (a layout made since records it too), so later passes need not ask again.
    bool parentsChecked = false;

    static constexpr size_t kPrefetchAhead = 6;
    // The lines a layout check reads: the transform's numbers, the rectangle's, and its cache.
    [[gnu::always_inline]] static void PrefetchRect(const RectTransform* rt) {
        const char* r = reinterpret_cast<const char*>(rt);  // a null one costs nothing: no fault
        __builtin_prefetch(r + 64);
        __builtin_prefetch(r + 128);
        __builtin_prefetch(r + 192);
        __builtin_prefetch(r + 256);
        __builtin_prefetch(r + 320);
    }
    // The lines a draw reads of the graphic.
    [[gnu::always_inline]] static void PrefetchGraphic(const Graphic* graphic) {
        const char* g = reinterpret_cast<const char*>(graphic);
        __builtin_prefetch(g + 64);
        __builtin_prefetch(g + 128);
    }

    // Whether a child's layout numbers differ from those its layout was made from, bit for bit:
    // the rectangle's five vectors lie together, as do the rotation's four numbers, so they are
    // compared sixteen bytes at a time (the local position places only rectangles without a rect
    // parent).
    using Lanes = uint64_t __attribute__((vector_size(16)));
    [[gnu::always_inline]] static Lanes Load(const void* at) {
        Lanes v;
        __builtin_memcpy(&v, at, sizeof v);
        return v;
    }
    struct FiveVectors {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    static_assert(sizeof(FiveVectors) == 40 && sizeof(Quaternion) == 16);
    [[gnu::always_inline]] static bool ChildInputsDiffer(const RectTransform* rt, const RectTransform::Inputs& seen) {
        static_assert(offsetof(RectTransform::Inputs, sizeDelta) == offsetof(RectTransform::Inputs, anchorMin) + 32 &&
                      offsetof(RectTransform::Inputs, rotationZW) == offsetof(RectTransform::Inputs, rotationXY) + 8);
        const char* f = reinterpret_cast<const char*>(&rt->anchorMin);
        const char* s = reinterpret_cast<const char*>(&seen.anchorMin);
        const Lanes d = (Load(f) ^ Load(s)) | (Load(f + 16) ^ Load(s + 16)) | (Load(f + 24) ^ Load(s + 24)) |
                        (Load(&rt->localRotation) ^ Load(&seen.rotationXY));
        uint64_t scale;
        __builtin_memcpy(&scale, &rt->localScale, sizeof scale);
        return (d[0] | d[1] | (scale ^ seen.localScaleXY)) != 0;
    }

    // A drawing pass's look at one entry's layout: RectTransform::ResolveInline, with what the
    // table's unchanged shape already vouches for left out.
    [[gnu::always_inline]] static const RectTransform::Layout& Checked(const RectTransform* rt, bool parentsChecked) {
        const RectTransform::Layout& l = rt->layout_;
        const uint64_t pass = RectTransform::currentPass_;
        if (l.checkedInPass == pass) return l;
        if (const RectTransform* p = l.parent; p && (parentsChecked || rt->parent() == l.parentTransform)) {
            const RectTransform::Layout& pl = p->layout_.checkedInPass == pass ? p->layout_ : p->Check();
            if (pl.stamp == l.parentStamp && pl.rotationKnown == l.rotationKnown && !ChildInputsDiffer(rt, l.seen)) {
                rt->layout_.checkedInPass = pass;  // mutable: a cache
                return l;
            }
            // The same rect parent, laid out anew or not: this one is made again from it (what a
            // full check would conclude, without asking again).
            return rt->Relayout(p, &pl, false, 1, pl.rotationKnown);
        }
        return rt->CheckFully();
    }

    void Build(const Transform* root) {
        scopes.clear();
        entries.clear();
        Add(root, -1, true);
        placed.assign(entries.size(), RectPlacement{});
        keptBy.assign(entries.size(), Kept{});
        kept.clear();
        keptTexts.Clear();
        keptTextBytes = keptBase = 0;
        scopeChanged.assign(scopes.size(), 1);
        scopeDrawn.assign(scopes.size(), GraphicDrawContext{});
        stamp = root->treeStamp();
        built = true;
        parentsChecked = false;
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
            if (!rect) kind = Kind::Other;
            else if (graphic->classIndex() == detail::ClassIndexOf<Image>()) kind = Kind::Image;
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

    // ---- drawing with kept commands ----

    static bool SameDraw(const GraphicDrawContext& a, const GraphicDrawContext& b) {
        return Bits(a.alpha) == Bits(b.alpha) && a.clip == b.clip &&
               (!a.clip || __builtin_memcmp(&a.clipRect, &b.clipRect, sizeof(Rect)) == 0);
    }
    static uint32_t Bits(float f) {
        uint32_t u;
        __builtin_memcpy(&u, &f, sizeof u);
        return u;
    }
    // What a graphic's commands are made of lies in one run of its bytes: the colour, the flag
    // beside it, the state tint, the string (sprite or text) and the numbers after it. Comparing
    // the whole run can only see a change where there is none (the flag, padding), never miss
    // one; a string that does not fit inside its object has its characters elsewhere, and those
    // are compared with the kept command's text.
    struct Run {
        const unsigned char* from;
        size_t size;
        const std::string* string;
    };
    template <class G>
    [[gnu::always_inline]] static Run RunOf(const Graphic* graphic) {
        const auto* g = static_cast<const G*>(graphic);
        const auto* from = reinterpret_cast<const unsigned char*>(&g->color);
        if constexpr (std::is_same_v<G, Image>) {
            return {from, static_cast<size_t>(reinterpret_cast<const unsigned char*>(&g->fillClockwise + 1) - from), &g->sprite};
        } else {
            return {from, static_cast<size_t>(reinterpret_cast<const unsigned char*>(&g->resizeTextMaxSize + 1) - from),
                    &g->text};
        }
    }
    [[gnu::always_inline]] static Run RunOf(const Entry& e) {
        return e.kind == Kind::Image ? RunOf<Image>(e.graphic) : RunOf<Text>(e.graphic);
    }
    [[gnu::always_inline]] static bool StringInside(const std::string& str) {
        const auto* at = reinterpret_cast<const char*>(&str);
        return str.data() >= at && str.data() < at + sizeof str;
    }
    using Lanes16 = unsigned char __attribute__((vector_size(16)));
    [[gnu::always_inline]] static Lanes16 Load16(const unsigned char* at) {
        Lanes16 v;
        __builtin_memcpy(&v, at, sizeof v);
        return v;
    }
    // n bytes, kMinSeenBytes to kSeenBytes (a constant of each class): five times sixteen and the
    // last sixteen, overlapping.
    [[gnu::always_inline]] static bool SameBytes(const unsigned char* a, const unsigned char* b, size_t n) {
        const Lanes16 d = (Load16(a) ^ Load16(b)) | (Load16(a + 16) ^ Load16(b + 16)) | (Load16(a + 32) ^ Load16(b + 32)) |
                          (Load16(a + 48) ^ Load16(b + 48)) | (Load16(a + 64) ^ Load16(b + 64)) |
                          (Load16(a + n - 16) ^ Load16(b + n - 16));
        uint64_t half[2];
        __builtin_memcpy(half, &d, sizeof half);
        return (half[0] | half[1]) == 0;
    }
    // A graphic whose run does not fit the record is made afresh in every pass.
    static bool RunFits(const Entry& e) {
        const size_t n = RunOf(e).size;
        return n >= kMinSeenBytes && n <= kSeenBytes;
    }
    template <class G>
    [[gnu::always_inline]] static bool SameGraphic(const Graphic* g, const Kept& k, const DrawCommand& cmd) {
        const Run run = RunOf<G>(g);
        if (!SameBytes(run.from, k.seen, run.size)) return false;
        if (StringInside(*run.string)) [[likely]] return true;
        const std::string& str = *run.string;
        return str.size() == cmd.text.size() && __builtin_memcmp(str.data(), cmd.text.data(), str.size()) == 0;
    }
    [[gnu::always_inline]] static bool SameGraphic(const Entry& e, const Kept& k, const DrawCommand& cmd) {
        return e.kind == Kind::Image ? SameGraphic<Image>(e.graphic, k, cmd) : SameGraphic<Text>(e.graphic, k, cmd);
    }
    static void Remember(const Entry& e, Kept& k) {
        const Run run = RunOf(e);
        // The same sixteen-byte pieces SameBytes compares.
        for (size_t at = 0; at < 80; at += 16) __builtin_memcpy(k.seen + at, run.from + at, 16);
        __builtin_memcpy(k.seen + run.size - 16, run.from + run.size - 16, 16);
    }

    // A kept command taken to its element's new place, where only the place changed: what
    // Image::DrawInline and Text::DrawInline (GraphicDraw.h) take from the placement, and nothing
    // else. False where the new place may change more than that (a filled image, a rectangle of
    // no size, a turned one): the entry is made again then.
    bool MoveKept(const Entry& e, const RectTransform::Layout& l, DrawCommand& cmd) const {
        if (!l.rotationKnown) return false;
        const RectPlacement& at = l.drawn;
        if (e.kind == Kind::Image) {
            if (static_cast<const Image*>(e.graphic)->type == Image::Type::Filled) return false;
            if (at.screen.width <= 0 || at.screen.height <= 0) return false;
            cmd.rect = at.screen;
            cmd.rotationDeg = at.zRotation;
            return true;
        }
        const auto* text = static_cast<const Text*>(e.graphic);
        const int drawn = text->resizeTextForBestFit ? text->DrawnFontSize(e.rect, at.scale.y) : text->fontSize;
        const GraphicDrawContext& ctx = scopes[e.scope].draw;
        cmd.rect = at.screen;
        cmd.fontSize = static_cast<float>(drawn) * at.scale.y;
        cmd.clipRect = ctx.clip ? ctx.clipRect.Intersection(at.screen) : at.screen;
        return true;
    }

    // Makes an entry's commands afresh at the end of `scratch`; true when they are made in every
    // pass: graphics of other classes, turned rectangles and texts with tags (their runs are
    // measured by the renderer).
    bool Make(const Entry& e, const RectTransform::Layout* l, const GraphicDrawContext& scope, size_t i) {
        if (e.kind == Kind::Other || !l) {
            GraphicDrawContext ctx = scope;
            ctx.rect = e.rect;
            e.graphic->Draw(scratch, ctx);
            return true;
        }
        const bool turned = !l->rotationKnown;
        placed[i] = turned ? e.rect->PlacementOf(*l) : l->drawn;
        if (e.kind == Kind::Image) {
            static_cast<const Image*>(e.graphic)->DrawInline(scratch, scope, placed[i]);
            return turned || !RunFits(e);
        }
        const auto* text = static_cast<const Text*>(e.graphic);
        text->DrawInline(scratch, scope, e.rect, placed[i]);
        return turned || !RunFits(e) || (text->supportRichText && text->text.find('<') != std::string::npos);
    }

    // Puts a command into the kept list, its text kept there.
    DrawCommand Keep(const DrawCommand& cmd) {
        DrawCommand out = cmd;
        out.text = keptTexts.Keep(cmd.text);
        keptTextBytes += cmd.text.size() + 5;
        return out;
    }

    // The kept list laid anew in entry order from what stays and what was made, its texts copied
    // once into fresh storage.
    void Relay() {
        std::vector<DrawCommand> next;
        next.reserve(kept.size() + made.size());
        DrawList texts;
        std::swap(texts, keptTexts);  // the old texts stay readable until the copies are made
        keptTextBytes = 0;
        size_t m = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            Kept& k = keptBy[i];
            const auto first = static_cast<uint32_t>(next.size());
            if (m < made.size() && made[m].entry == i) {
                if (!k.live)
                    for (uint32_t j = 0; j < made[m].count; ++j) next.push_back(Keep(scratch.Commands()[made[m].first + j]));
                ++m;
            } else {
                for (uint32_t j = 0; j < k.count; ++j) next.push_back(Keep(kept[k.first + j]));
            }
            k.first = first;
            k.count = static_cast<uint32_t>(next.size()) - first;
        }
        kept.swap(next);
        keptBase = keptTextBytes;
    }

    // The same numbers of commands as before: the new ones go in place.
    void Patch() {
        for (const Made& m : made) {
            const Kept& k = keptBy[m.entry];
            if (k.live) continue;
            for (uint32_t j = 0; j < m.count; ++j) kept[k.first + j] = Keep(scratch.Commands()[m.first + j]);
        }
        // Replaced texts stay in the storage until it is laid anew; a label that changes every
        // frame would otherwise grow it for good.
        if (keptTextBytes > 2 * keptBase + 64 * 1024) Relay();
    }

    void Draw(DrawList& list) {
        const size_t n = entries.size();
        const size_t scopeCount = scopes.size();
        for (size_t s = 0; s < scopeCount; ++s) {
            scopeChanged[s] = !SameDraw(scopes[s].draw, scopeDrawn[s]);
            scopeDrawn[s] = scopes[s].draw;
        }
        scratch.Clear();
        made.clear();
        bool reshaped = false;  // some entry's number of kept commands changed
        // The elements lie apart in memory and each costs a few cache lines: ask for the ones a
        // few entries on while this one is looked at.
        const Entry* const entryAt = entries.data();
        Kept* const keptByAt = keptBy.data();
        DrawCommand* const keptAt = kept.data();
        const uint8_t* const scopeChangedAt = scopeChanged.data();
        for (size_t i = 0; i < n; ++i) {
            if (i + kPrefetchAhead < n) {
                PrefetchRect(entryAt[i + kPrefetchAhead].rect);
                PrefetchGraphic(entryAt[i + kPrefetchAhead].graphic);
            }
            const Entry& e = entryAt[i];
            Kept& k = keptByAt[i];
            const RectTransform::Layout* l = e.kind == Kind::Other ? nullptr : &Checked(e.rect, parentsChecked);
            // A layout that became turned was made again, so its stamp moved: the stamp vouches
            // for the angle too.
            if (k.reusable && !scopeChangedAt[e.scope] && SameGraphic(e, k, keptAt[k.first])) [[likely]] {
                if (k.layoutStamp == l->stamp) [[likely]]
                    continue;
                if (MoveKept(e, *l, keptAt[k.first])) {
                    k.layoutStamp = l->stamp;
                    continue;
                }
            }
            const auto first = static_cast<uint32_t>(scratch.Commands().size());
            const bool live = Make(e, l, scopes[e.scope].draw, i);
            const auto count = static_cast<uint32_t>(scratch.Commands().size()) - first;
            made.push_back({static_cast<uint32_t>(i), first, count});
            if (live != k.live || (!live && count != k.count)) reshaped = true;
            k.live = live;
            k.reusable = !live && count == 1;
            k.layoutStamp = l ? l->stamp : 0;
            if (!live) Remember(e, k);
        }
        parentsChecked = true;
        if (reshaped) Relay();
        else if (!made.empty()) Patch();

        // The kept commands in order, with each live entry's new ones in its place.
        size_t at = 0;
        auto handOn = [&](size_t to) {
            list.Append(kept.data() + at, to - at);
            at = to;
        };
        for (const Made& m : made) {
            const Kept& k = keptBy[m.entry];
            if (!k.live) continue;
            handOn(k.first);
            list.Append(scratch.Commands().data() + m.first, m.count);
        }
        handOn(kept.size());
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
    Table();
    table_->Draw(list);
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
