#include "ui/UIHUDStrips.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/GUIextensions.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {

// What a subtree draws (the union of its shown pictures), relative to a rectangle's corner, and for
// which shape of the subtree and the screen.
struct DrawnContent {
    uint64_t stamp = ~uint64_t{0};
    int width = -1, height = -1;
    Rect subtree{0, 0, -1, -1};  // the subtree's own rectangle against the corner (a sliding panel)
    int settling = 0;            // frames to walk it again
    Rect content;
};

struct HUDStripMember {
    UIHUDStrips::Strip strip;
    Handle<RectTransform> moved, footprint;
    Handle<Canvas> veil;  // hides a strip drawn above the screens
    float naturalY = 0;  // where the owner put it
    float placedY = 0;   // where it was moved last
    Vector3 naturalScale = Vector3::One(), placedScale = Vector3::One();  // the owner's, and as drawn
    bool placed = false;
    DrawnContent drawn;
    GroupStateCache groups;  // the fades above its footprint
};

std::vector<HUDStripMember>& Members() {
    static std::vector<HUDStripMember> members;
    return members;
}

struct HUDStripKept {
    const void* key;
    UIHUDStrips::Stack stack;
    int32_t rank;
    std::function<Rect()> where;
};

std::vector<HUDStripKept>& Kept() {
    static std::vector<HUDStripKept> kept;
    return kept;
}

// What shows on the screen counts: a panel slid out of view beyond the edge takes no room.
void UniteShownImages(Transform* t, const Rect& screen, Rect& out, bool& any) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    if (auto* image = go->GetComponent<Image>(); image && image->enabled() && image->color.a > 0.05f) {
        const Rect r = RectOf(go)->ScreenRectTopLeft().Intersection(screen);
        if (r.width > 1 && r.height > 1) {
            if (!any) out = r;
            else {
                const float x0 = std::min(out.x, r.x), y0 = std::min(out.y, r.y);
                out = {x0, y0, std::max(out.xMax(), r.xMax()) - x0, std::max(out.yMax(), r.yMax()) - y0};
            }
            any = true;
        }
    }
    for (int i = 0; i < t->childCount(); ++i) UniteShownImages(t->GetChild(i), screen, out, any);
}

Rect ScreenBounds() { return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }

// What `root` draws on the screen now, placed against `corner`'s rectangle (top-left origin).
Rect DrawnNow(DrawnContent& d, const RectTransform* corner, Transform* root) {
    const Rect at = corner->ScreenRectTopLeft();
    Rect subtree{};
    if (const RectTransform* own = RectOf(root->gameObject()); own && own != corner) {
        const Rect r = own->ScreenRectTopLeft();
        subtree = {r.x - at.x, r.y - at.y, r.width, r.height};
    }
    // Its pictures come and go with its shape (a line shown, a row hidden), and a panel slides
    // against its place: walked again only then, and in the two frames after, when its layout
    // group has placed what came.
    if (d.stamp != root->treeStamp() || d.width != Screen::width || d.height != Screen::height || !(subtree == d.subtree)) {
        d.stamp = root->treeStamp();
        d.width = Screen::width;
        d.height = Screen::height;
        d.subtree = subtree;
        d.settling = 3;
    }
    if (d.settling > 0) {
        --d.settling;
        Rect united{};
        bool any = false;
        UniteShownImages(root, ScreenBounds(), united, any);
        d.content = any ? Rect{united.x - at.x, united.y - at.y, united.width, united.height} : Rect{};
    }
    return {d.content.x + at.x, d.content.y + at.y, d.content.width, d.content.height};
}

// The footprint on the screen (top-left origin) as things stand; empty when it shows nothing.
Rect FootprintNow(HUDStripMember& m, RectTransform* moved, RectTransform* foot) {
    if (!m.strip.byContent) return foot->ScreenRectTopLeft().Intersection(ScreenBounds());
    return DrawnNow(m.drawn, moved, foot->transform());
}

// What the open menus and popups show (their shades included), each screen's pictures walked again
// only when its shape changes. Screens fading in count once they begin to show.
struct OpenScreenArea {
    Handle<UIScreenManager::UIScreen> screen;
    DrawnContent drawn;
};

const std::vector<Rect>& OpenScreenAreas() {
    static std::vector<OpenScreenArea> known;
    static std::vector<Rect> areas;
    areas.clear();
    const UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) return areas;
    std::erase_if(known, [](const OpenScreenArea& a) { return !a.screen; });
    for (const auto& h : manager->ActiveScreens()) {
        UIScreenManager::UIScreen* s = h.get();
        if (!s || s->IsHud() || s->IsRootScreen() || !s->gameObject()->activeInHierarchy()) continue;
        if (GroupStateOf(s->gameObject()).alpha < 0.05f) continue;
        auto it = std::find_if(known.begin(), known.end(), [s](const OpenScreenArea& a) { return a.screen.get() == s; });
        if (it == known.end()) it = known.insert(known.end(), {Handle<UIScreenManager::UIScreen>(s), {}});
        RectTransform* rt = RectOf(s->gameObject());
        if (!rt) continue;
        if (const Rect r = DrawnNow(it->drawn, rt, s->transform()); r.width > 1 && r.height > 1) areas.push_back(r);
    }
    return areas;
}

// A canvas switched off above a strip (its own veil aside, which hides it only while a screen lies
// over it) hides the strip's pictures, though they stay active.
bool UnderASwitchedOffCanvas(const GameObject* go, const Canvas* veil) {
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (const auto* canvas = t->gameObject()->GetComponent<Canvas>(); canvas && canvas != veil && !canvas->enabled()) return true;
    return false;
}

bool Overlaps(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.width > 2 && both.height > 2;
}

// A strip drawn above the screens shows only where no open screen does (the areas are read once a
// layout, and only when such a strip shows).
void VeilUnderScreens(HUDStripMember& m, const Rect& footprint, const std::function<const std::vector<Rect>&()>& areas) {
    Canvas* veil = m.veil.get();
    if (!veil) return;
    const std::vector<Rect>& open = areas();
    const bool covered = std::any_of(open.begin(), open.end(), [&](const Rect& r) { return Overlaps(r, footprint); });
    if (veil->enabled() == covered) veil->set_enabled(!covered);
}

// Screen pixels per unit of the moved rectangle's parent, upward.
float PixelsPerUnit(const RectTransform* moved) {
    const float h = moved->rect().height;
    if (h > 0.5f) return moved->ScreenRectTopLeft().height / h;
    const float s = std::abs(moved->WorldScale().y);
    return s > 0 ? s : 1;
}

// How far a strip may run into a kept place before it makes way, in canvas units.
constexpr float kKeptOverlap = 2;

bool Across(const Rect& a, const Rect& b) { return a.x < b.xMax() - 1 && b.x < a.xMax() - 1; }

bool Crowds(const Rect& a, const Rect& b, float gap) {
    return Across(a, b) && a.y < b.yMax() + gap - 0.5f && b.y < a.yMax() + gap - 0.5f;
}

// A rectangle drawn at `fit` of its size about a pivot (screen pixels, top-left origin).
Rect ScaledAbout(const Rect& r, Vector2 pivot, float fit) {
    return {pivot.x + (r.x - pivot.x) * fit, pivot.y + (r.y - pivot.y) * fit, r.width * fit, r.height * fit};
}

} // namespace

void UIHUDStrips::Join(const Strip& strip) {
    if (!strip.moved) return;
    auto& members = Members();
    std::erase_if(members, [](const HUDStripMember& m) { return !m.moved; });
    HUDStripMember m;
    m.strip = strip;
    m.moved = strip.moved;
    m.footprint = strip.footprint ? strip.footprint : strip.moved;
    if (strip.overScreens) {
        GameObject* shown = m.footprint->gameObject();
        m.veil = shown->GetComponent<Canvas>() ? nullptr : shown->AddComponent<Canvas>();
    }
    const auto at = std::upper_bound(members.begin(), members.end(), strip.rank,
                                     [](int32_t rank, const HUDStripMember& o) { return rank < o.strip.rank; });
    members.insert(at, std::move(m));
}

void UIHUDStrips::Keep(const void* key, Stack stack, int32_t rank, std::function<Rect()> where) {
    Release(key);
    auto& kept = Kept();
    const auto at = std::upper_bound(kept.begin(), kept.end(), rank, [](int32_t r, const HUDStripKept& k) { return r < k.rank; });
    kept.insert(at, {key, stack, rank, std::move(where)});
}

void UIHUDStrips::Release(const void* key) {
    std::erase_if(Kept(), [key](const HUDStripKept& k) { return k.key == key; });
}

namespace {

struct Taken {
    Rect rect;
    UIHUDStrips::Stack stack;
    int32_t rank;
    bool kept = false;     // a kept place (what the field draws itself)
    bool caption = false;  // makes way for the others: no end of the top stack
    Rect natural{};        // where its owner put it
};

// Kept between frames: laid every frame, it makes nothing new; read until the next layout.
std::vector<Taken>& LastLayout() {
    static std::vector<Taken> taken;
    return taken;
}
int32_t lastLayoutFrame = -1;

} // namespace

std::vector<Rect> UIHUDStrips::Drawn() {
    std::vector<Rect> out;
    // A layout older than the last frame is of a HUD that is gone.
    if (lastLayoutFrame != Time::frameCount && lastLayoutFrame != Time::frameCount - 1) return out;
    for (const Taken& t : LastLayout())
        if (!t.kept && !t.caption) out.push_back(t.rect);
    return out;
}

void UIHUDStrips::LayOut() {
    std::vector<Taken>& taken = LastLayout();
    taken.clear();
    lastLayoutFrame = Time::frameCount;
    const bool landscape = GUIextensions::IsLandscape;
    const std::vector<Rect>* open = nullptr;
    const std::function<const std::vector<Rect>&()> openAreas = [&open]() -> const std::vector<Rect>& {
        if (!open) open = &OpenScreenAreas();
        return *open;
    };
    // The captions of one rank in the bottom stack are laid from the lowest up: pushed up past
    // what stands under them, they keep the order their owner gave them (a title over its hint).
    auto& members = Members();
    for (size_t i = 0, j = 0; i < members.size(); i = j) {
        bool captions = true;
        for (j = i; j < members.size() && members[j].strip.rank == members[i].strip.rank; ++j) {
            HUDStripMember& m = members[j];
            RectTransform* moved = m.moved.get();
            captions = captions && moved && !m.strip.apartFromItsRank &&
                       (landscape ? m.strip.landscape : m.strip.portrait) == Stack::Bottom;
            if (!captions) continue;
            if (!m.placed || moved->anchoredPosition.y != m.placedY) m.naturalY = moved->anchoredPosition.y;
        }
        if (captions && j - i > 1)
            std::stable_sort(members.begin() + static_cast<std::ptrdiff_t>(i), members.begin() + static_cast<std::ptrdiff_t>(j),
                             [](const HUDStripMember& a, const HUDStripMember& b) { return a.naturalY < b.naturalY; });
    }
    // The bottom stack first: the top one ends where it begins.
    for (const Stack pass : {Stack::Bottom, Stack::Top}) {
        // The kept places go in among the strips by rank.
        const auto& kept = Kept();
        size_t nextKept = 0;
        auto keepUpTo = [&](int32_t rank) {
            for (; nextKept < kept.size() && kept[nextKept].rank < rank; ++nextKept) {
                const HUDStripKept& k = kept[nextKept];
                if (k.stack != pass) continue;
                if (const Rect r = k.where(); r.width > 1 && r.height > 1) taken.push_back({r, k.stack, k.rank, true});
            }
        };
        for (HUDStripMember& m : members) {
            const Stack stack = landscape ? m.strip.landscape : m.strip.portrait;
            if (stack != pass) continue;
            keepUpTo(m.strip.rank);
            RectTransform* moved = m.moved.get();
            RectTransform* foot = m.footprint.get();
            if (!moved || !foot) continue;
            // Its owner moved it (or it is new): that is where it belongs now, at the size it gave.
            if (!m.placed || moved->anchoredPosition.y != m.placedY) m.naturalY = moved->anchoredPosition.y;
            if (!m.placed || moved->localScale != m.placedScale) m.naturalScale = moved->localScale;
            // Measured at its own size; drawn smaller again below if it must be.
            if (moved->localScale != m.naturalScale) moved->localScale = m.naturalScale;
            GameObject* shown = foot->gameObject();
            const bool showing = shown->activeInHierarchy() && m.groups.Of(shown).alpha >= 0.05f &&
                                 !UnderASwitchedOffCanvas(shown, m.veil.get());
            const Rect now = showing ? FootprintNow(m, moved, foot) : Rect{};
            // A column with no line that fits still stands at its place, to be told of more room.
            const bool fitted = m.strip.fitTo && stack == Stack::Top;
            if (now.width <= 1 || (now.height <= 1 && !(fitted && showing))) {
                // Out of sight it goes back to its own place, to show there next time.
                if (m.placed && m.placedY != m.naturalY) moved->anchoredPosition.y = m.placedY = m.naturalY;
                m.placedScale = moved->localScale;
                continue;
            }
            const float perUnit = PixelsPerUnit(moved), gap = kGap * perUnit;
            // From its own place, past every strip before it that it would crowd.
            Rect r = now;
            r.y += (moved->anchoredPosition.y - m.naturalY) * perUnit;
            const float ownY = r.y;
            const Rect natural = r;
            for (size_t round = 0, pushed = 1; pushed && round <= taken.size(); ++round) {
                pushed = 0;
                for (const Taken& t : taken) {
                    // A kept place has margins of its own: a strip may touch it (or run a pixel or
                    // two into it, as the window's size rounds), and one pushed past it stands half a
                    // gap away.
                    const float apart = t.kept ? gap / 2 : gap, crowding = t.kept ? -kKeptOverlap * perUnit : gap;
                    // Strips of a rank that share their places fade into one another there; two
                    // their owner put apart (a title over a hint) stay apart when pushed.
                    const bool sharing = !m.strip.apartFromItsRank && t.rank == m.strip.rank && Crowds(natural, t.natural, 0);
                    if (t.stack != stack || sharing || !Crowds(r, t.rect, crowding)) continue;
                    r.y = stack == Stack::Top ? t.rect.yMax() + apart : t.rect.y - apart - r.height;
                    pushed = 1;
                }
            }
            const float want = m.naturalY - (r.y - ownY) / perUnit;
            if (std::abs(moved->anchoredPosition.y - want) > 0.01f) moved->anchoredPosition.y = want;
            m.placedY = moved->anchoredPosition.y;
            m.placed = true;
            // The top stack ends above the bottom one's strips and kept places across from it.
            float fit = 1;
            if (fitted) {
                // A column takes the lines that fit above them, at its own size.
                float room = std::numeric_limits<float>::infinity();
                for (const Taken& t : taken)
                    if (t.stack == Stack::Bottom && !t.caption && Across(r, t.rect)) room = std::min(room, t.rect.y - (t.kept ? 0 : gap) - r.y);
                m.strip.fitTo(std::max(0.0f, room) / perUnit);
                r.height = FootprintNow(m, moved, foot).height;
                if (r.height <= 1) continue;  // no line fits: it takes no room
            } else if (stack == Stack::Top) {
                // The pivot the strip is drawn smaller about, where it stands now.
                const Vector2 p = moved->WorldPivot();
                const Vector2 pivot{p.x, static_cast<float>(Screen::height) - p.y};
                for (const Taken& t : taken) {
                    if (t.stack != Stack::Bottom || t.caption) continue;
                    const float apart = t.kept ? 0 : gap;
                    const Rect drawn = ScaledAbout(r, pivot, fit);
                    if (!Across(drawn, t.rect) || drawn.yMax() <= t.rect.y - apart + 0.5f) continue;
                    const float below = r.yMax() - pivot.y, room = t.rect.y - apart - pivot.y;
                    fit = below > 0.5f && room > 0 ? std::min(fit, room / below) : 0;
                }
                if (fit < kLeastFit) fit = 0;
                r = ScaledAbout(r, pivot, fit);
            }
            const Vector3 scale = m.naturalScale * fit;
            if (moved->localScale != scale) moved->localScale = scale;
            m.placedScale = scale;
            if (fit <= 0) continue;  // not drawn: it takes no room
            taken.push_back({r, stack, m.strip.rank, false, !m.strip.apartFromItsRank, natural});
            VeilUnderScreens(m, r, openAreas);
        }
        // Kept places ranked after every strip of the stack.
        keepUpTo(std::numeric_limits<int32_t>::max());
    }
}
