#include "ui/UIHUDStrips.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/GUIextensions.h"

using namespace engine;

namespace {

struct HUDStripMember {
    UIHUDStrips::Strip strip;
    Handle<RectTransform> moved, footprint;
    float naturalY = 0;  // where the owner put it
    float placedY = 0;   // where it was moved last
    bool placed = false;
    // What the content footprint was, relative to the moved rectangle's corner, and for which shape.
    uint64_t contentStamp = ~uint64_t{0};
    int contentWidth = -1, contentHeight = -1;
    int settling = 0;  // frames to walk it again
    Rect content;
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

// The footprint on the screen (top-left origin) as things stand; empty when it shows nothing.
Rect FootprintNow(HUDStripMember& m, RectTransform* moved, RectTransform* foot) {
    const Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    if (!m.strip.byContent) return foot->ScreenRectTopLeft().Intersection(screen);
    const Rect corner = moved->ScreenRectTopLeft();
    // Its pictures come and go with its shape (a line shown, a row hidden): walked again only then,
    // and in the two frames after, when its layout group has placed what came.
    if (m.contentStamp != foot->treeStamp() || m.contentWidth != Screen::width || m.contentHeight != Screen::height) {
        m.contentStamp = foot->treeStamp();
        m.contentWidth = Screen::width;
        m.contentHeight = Screen::height;
        m.settling = 3;
    }
    if (m.settling > 0) {
        --m.settling;
        Rect united{};
        bool any = false;
        UniteShownImages(foot->transform(), screen, united, any);
        m.content = any ? Rect{united.x - corner.x, united.y - corner.y, united.width, united.height} : Rect{};
    }
    return {m.content.x + corner.x, m.content.y + corner.y, m.content.width, m.content.height};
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

bool Crowds(const Rect& a, const Rect& b, float gap) {
    return a.x < b.xMax() - 1 && b.x < a.xMax() - 1 && a.y < b.yMax() + gap - 0.5f && b.y < a.yMax() + gap - 0.5f;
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

void UIHUDStrips::LayOut() {
    struct Taken {
        Rect rect;
        Stack stack;
        int32_t rank;
        bool kept = false;  // a kept place (what the field draws itself)
        Rect natural{};     // where its owner put it
    };
    // Kept between frames: laid every frame, it makes nothing new.
    static std::vector<Taken> taken;
    taken.clear();
    const bool landscape = GUIextensions::IsLandscape;
    // The kept places go in among the strips by rank.
    const auto& kept = Kept();
    size_t nextKept = 0;
    auto keepUpTo = [&](int32_t rank) {
        for (; nextKept < kept.size() && kept[nextKept].rank < rank; ++nextKept)
            if (const Rect r = kept[nextKept].where(); r.width > 1 && r.height > 1) taken.push_back({r, kept[nextKept].stack, kept[nextKept].rank, true});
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
    for (HUDStripMember& m : members) {
        keepUpTo(m.strip.rank);
        RectTransform* moved = m.moved.get();
        RectTransform* foot = m.footprint.get();
        if (!moved || !foot) continue;
        // Its owner moved it (or it is new): that is where it belongs now.
        if (!m.placed || moved->anchoredPosition.y != m.placedY) m.naturalY = moved->anchoredPosition.y;
        GameObject* shown = foot->gameObject();
        const bool showing = shown->activeInHierarchy() && m.groups.Of(shown).alpha >= 0.05f;
        const Rect now = showing ? FootprintNow(m, moved, foot) : Rect{};
        if (now.width <= 1 || now.height <= 1) {
            // Out of sight it goes back to its own place, to show there next time.
            if (m.placed && m.placedY != m.naturalY) moved->anchoredPosition.y = m.placedY = m.naturalY;
            continue;
        }
        const float perUnit = PixelsPerUnit(moved), gap = kGap * perUnit;
        const Stack stack = landscape ? m.strip.landscape : m.strip.portrait;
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
        taken.push_back({r, stack, m.strip.rank, false, natural});
        const float want = m.naturalY - (r.y - ownY) / perUnit;
        if (std::abs(moved->anchoredPosition.y - want) > 0.01f) moved->anchoredPosition.y = want;
        m.placedY = moved->anchoredPosition.y;
        m.placed = true;
    }
}
