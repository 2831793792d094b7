/*
 * Works out where a UI rectangle lies on screen and keeps the answer until something it depends on
 * changes. A read goes through Resolve to CheckFully, which first brings the parent's layout up to
 * date, compares the recorded inputs and calls Relayout only on a difference. Relayout gives each
 * result a new stamp; children remember their parent's stamp, so a change higher up reaches them
 * when they are next read. An open LayoutPass lets later reads skip the comparison, so inputs must
 * not change while one is open.
 */
#include "engine/ui/RectTransform.h"

#include <cstring>
#include <utility>

#include "engine/Application.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

// The pivot splits sizeDelta between the two sides: with sizeDelta 100, pivot 0.5 and
// anchoredPosition 0 the offsets are -50 and 50.
Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Moves the lower-left corner and leaves offsetMax where it was, so size and position must change
// together. With size 100, pivot 0.5 and position 0, setting -30 gives d = 20, size 80 and
// position 10: the corners are then -30 and 50.
void RectTransform::set_offsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta = sizeDelta - d;
    anchoredPosition = anchoredPosition + Vector2(d.x * (1 - pivot.x), d.y * (1 - pivot.y));
}

// The mirror case: the size grows by d and the position moves by the pivot's share of it, which
// keeps offsetMin in place.
void RectTransform::set_offsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta = sizeDelta + d;
    anchoredPosition = anchoredPosition + Vector2(d.x * pivot.x, d.y * pivot.y);
}

RectTransform* RectTransform::parentRect() const { return ComponentCast<RectTransform>(parent()); }

bool RectTransform::IsRootCanvas() const { return !parentRect() && gameObject()->GetComponent<Canvas>() != nullptr; }

// ---- layout cache ----------------------------------------------------------------------------

namespace {
uint64_t g_lastStamp = 0;  // stamps are never reused, so a parent made anew never looks unchanged
uint64_t g_lastPass = 0;
} // namespace

// A nested pass keeps the number of the one around it, so layouts already checked stay accepted.
// Numbers start at 1, as 0 means that no pass is open.
RectTransform::LayoutPass::LayoutPass() : outer_(currentPass_) {
    if (!outer_) currentPass_ = ++g_lastPass;
}

// Puts back what the constructor found: the same number for a nested pass, 0 for the outermost.
// Passes must therefore end in the reverse order of their start.
RectTransform::LayoutPass::~LayoutPass() { currentPass_ = outer_; }

// The rotation takes two entries because one holds only two floats. The z of position and scale is
// left out, since no layout number is made from it.
RectTransform::Inputs RectTransform::CurrentInputs() const {
    return {Bits(anchorMin),     Bits(anchorMax),  Bits(pivot),         Bits(anchoredPosition), Bits(sizeDelta),
            Bits(localPosition), Bits(localScale), Bits(localRotation), Bits(localRotation, 8)};
}

const RectTransform::Layout& RectTransform::Check() const { return ResolveInline(); }

[[gnu::noinline]] const RectTransform::Layout& RectTransform::CheckFully() const {
    Layout& l = layout_;
    // A transform never changes its class, so the same parent is the same rect parent.
    const Transform* pt = parent();
    // Reuses the recorded cast while the parent is the same; a null recorded parent is valid too
    // and means a plain Transform or none.
    const RectTransform* p = pt == l.parentTransform ? l.parent : ComponentCast<RectTransform>(pt);
    // The parent must be resolved before its stamp is compared, or a change further up would go
    // unnoticed. This recurses until a rectangle has no rect parent.
    const Layout* pl = p ? &p->Resolve() : nullptr;
    bool root = false;
    float canvasScale = 1;
    if (!p) {
        if (auto* canvas = gameObject()->GetComponent<Canvas>()) {
            root = true;
            canvasScale = canvas->scaleFactor();
        }
    }
    // The draw-space rectangle is flipped against the screen's height: a rectangle without a rect
    // parent looks at the screen, and those under it follow its stamp.
    bool same = l.stamp != 0 && l.parentTransform == pt && l.root == root && CurrentInputs() == l.seen &&
                (p ? l.parentStamp == pl->stamp : l.screenWidth == Screen::width && l.screenHeight == Screen::height) &&
                (!root || std::memcmp(&l.canvasScale, &canvasScale, sizeof(float)) == 0);
    // Under a plain Transform the rotation comes from outside the rect tree: never cached.
    bool rotationKnown = p ? pl->rotationKnown : pt == nullptr;
    if (same && rotationKnown == l.rotationKnown) {
        l.checkedInPass = currentPass_;
        return l;
    }
    return Relayout(p, pl, root, canvasScale, rotationKnown);
}

// Kept out of line: the unchanged case above stays small.
[[gnu::noinline]] const RectTransform::Layout& RectTransform::Relayout(const RectTransform* p, const Layout* pl,
                                                                      bool root, float canvasScale,
                                                                      bool rotationKnown) const {
    Layout& l = layout_;
    // Everything the next check compares is recorded here along with the results; an input used
    // below but not recorded would leave stale layouts in place.
    l.seen = CurrentInputs();
    l.parentTransform = parent();
    l.parent = p;
    l.parentStamp = p ? pl->stamp : 0;
    l.root = root;
    l.screenWidth = Screen::width;
    l.screenHeight = Screen::height;
    l.canvasScale = canvasScale;
    if (root) {
        // A 1920 x 1080 screen at scale 2 gives a 960 x 540 rectangle starting at (-480, -270).
        // With the origin at (960, 540), its left edge maps to 960 + 2 * -480 = 0.
        Vector2 size{static_cast<float>(Screen::width) / canvasScale, static_cast<float>(Screen::height) / canvasScale};
        l.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        l.mapping = {{static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.5f},
                     {canvasScale, canvasScale}};
    } else if (p) {
        const Rect& pr = pl->rect;
        // The anchors' span of the parent plus sizeDelta: a parent 400 wide, anchors 0 to 1 and
        // sizeDelta -20 give 380. With pivot 0.5 the rectangle then starts at -190.
        Vector2 size{pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x, pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
        l.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        // The pivot in the parent's space: the anchors' reference point plus the anchored position.
        float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
        float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
        Vector2 local{pr.x + pr.width * ax + anchoredPosition.x, pr.y + pr.height * ay + anchoredPosition.y};
        const Mapping& pm = pl->mapping;
        // Scales multiply down the tree, while rotation stays out of the mapping: world and
        // drawn.screen describe the rectangle before it is turned.
        l.mapping = {{pm.origin.x + pm.scale.x * local.x, pm.origin.y + pm.scale.y * local.y},
                     {pm.scale.x * localScale.x, pm.scale.y * localScale.y}};
    } else {
        // Without a rect parent there is nothing for anchors to refer to, so localPosition places
        // the pivot and sizeDelta is the whole size.
        l.rect = {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
        l.mapping = {{localPosition.x, localPosition.y}, {localScale.x, localScale.y}};
    }
    const Mapping& m = l.mapping;
    const Rect& r = l.rect;
    float x0 = m.origin.x + m.scale.x * r.x, x1 = m.origin.x + m.scale.x * r.xMax();
    float y0 = m.origin.y + m.scale.y * r.y, y1 = m.origin.y + m.scale.y * r.yMax();
    // A negative scale maps the right edge left of the left one; swapping keeps width and height
    // from going negative.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    l.world = {x0, y0, x1 - x0, y1 - y0};
    // Turns y over: on a screen 1080 high, a rectangle from y 100 to 300 has its top at 1080 - 300
    // = 780.
    l.drawn.screen = {l.world.x, static_cast<float>(Screen::height) - l.world.yMax(), l.world.width, l.world.height};
    l.drawn.scale = m.scale;
    l.rotationKnown = rotationKnown;
    if (rotationKnown) {
        // Most screens turn nothing; an unturned element under an unturned parent is unturned
        // (the product would give the identity bit for bit), and the angle costs trigonometry.
        static const Inputs kIdentity = [] {
            Inputs i{};
            const Quaternion q = Quaternion::Identity();
            i.rotationXY = Bits(q);
            i.rotationZW = Bits(q, 8);
            return i;
        }();
        const bool unturned = l.seen.rotationXY == kIdentity.rotationXY && l.seen.rotationZW == kIdentity.rotationZW &&
                              (!p || pl->unturned);
        l.unturned = unturned;
        if (unturned) {
            l.worldRotation = Quaternion::Identity();
            l.drawn.zRotation = 0;
        } else {
            l.worldRotation = p ? pl->worldRotation * localRotation : localRotation;
            l.drawn.zRotation = l.worldRotation.EulerAngles().z;
        }
    } else {
        // The angle and worldRotation are not refreshed on this path, so readers must test
        // rotationKnown first, as PlacementOf and WorldZRotation do.
        l.unturned = false;
    }
    // The new stamp is what makes children lay themselves out again. It is at least 1, since 0
    // marks a layout not made yet.
    l.stamp = ++g_lastStamp;
    l.checkedInPass = currentPass_;
    return l;
}


float RectTransform::HierarchyZRotation() const { return rotation().EulerAngles().z; }

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Rect w = WorldRect();
    return {Vector2{w.x, w.y}, Vector2{w.x, w.yMax()}, Vector2{w.xMax(), w.yMax()}, Vector2{w.xMax(), w.y}};
}


// The old pivot has to be read before the parent changes. Call this outside a LayoutPass: within
// one, the second WorldPivot would return the layout already checked and no shift would be found.
void RectTransform::SetParent(Transform* newParent, bool worldPositionStays) {
    Vector2 before = WorldPivot();
    Transform::SetParent(newParent, false);
    if (!worldPositionStays) return;
    RectTransform* p = parentRect();
    if (!p) {
        localPosition = {before.x, before.y, localPosition.z};
        return;
    }
    // Move the anchored position so that the pivot lands where it was.
    Vector2 now = WorldPivot();
    // Differences are in screen pixels but anchoredPosition is in the parent's units: 30 pixels
    // under a scale of 2 are 15 units. An axis scaled to 0 is skipped, as no offset could move it.
    Vector2 s = p->WorldScale();
    if (s.x != 0) anchoredPosition.x += (before.x - now.x) / s.x;
    if (s.y != 0) anchoredPosition.y += (before.y - now.y) / s.y;
}

GameObject* CreateUIObject(std::string name, Transform* parent) {
    return GameObject::CreateWith<RectTransform>(std::move(name), parent);
}

RectTransform* RectOf(const GameObject* go) { return go ? ComponentCast<RectTransform>(go->transform()) : nullptr; }

} // namespace engine
