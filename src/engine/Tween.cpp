/*
 * Runs timed changes of numbers, positions, colours and rotations from a pool of slots stepped
 * once per frame. The starting calls hand a read function, a write function and a target to one
 * shared routine, which takes the lowest free slot and installs the frame system on first use. The
 * descriptor they return finds its slot again by id for each setting. A step waits out the delay,
 * reads the start values, writes the eased mix of start and target, calls back, and then goes on,
 * turns round or ends. Ids carry a serial number, so an old id does not match the slot's next
 * tween.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Turns a share of time into a share of the way. The curves start at 0 and end at 1 to within
// rounding, but Back and Elastic leave that range in between: InBack at 0.2 gives about -0.05, so
// a value can pass its start or its target.
float Evaluate(Ease ease, float t) {
    constexpr float PI = Mathf::PI;
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
    constexpr float c4 = 2 * PI / 3, c5 = 2 * PI / 4.5f;
    // Four parabolas joined at height 1. The first gets there at x = 1 / 2.75, as 7.5625 / 2.75^2
    // = 1; the others dip to 0.75, 0.9375 and 0.984375 and climb back. The switch points, shifts
    // and offsets depend on each other, so changing one alone breaks the curve.
    auto outBounce = [](float x) {
        constexpr float n1 = 7.5625f, d1 = 2.75f;
        if (x < 1 / d1) return n1 * x * x;
        if (x < 2 / d1) { x -= 1.5f / d1; return n1 * x * x + 0.75f; }
        if (x < 2.5f / d1) { x -= 2.25f / d1; return n1 * x * x + 0.9375f; }
        x -= 2.625f / d1;
        return n1 * x * x + 0.984375f;
    };
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InSine: return 1 - std::cos(t * PI / 2);
    case Ease::OutSine: return std::sin(t * PI / 2);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
    // At t = 0 the formula alone gives 2^-10, about 0.001, so a tween would not begin exactly at
    // its start value. The other exponential curves pin their ends for the same reason.
    case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t == 0 || t == 1) return t;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InElastic:
        if (t == 0 || t == 1) return t;
        return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
    case Ease::OutElastic:
        if (t == 0 || t == 1) return t;
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    case Ease::InOutElastic:
        if (t == 0 || t == 1) return t;
        return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                        : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
    // The bounce out, run backwards and turned upside down; the in-out form below squeezes one of
    // each into the two halves.
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached only by an Ease value with no case above, which then runs as linear.
    return t;
}

namespace {

constexpr int kSlotBits = 12;  // room for 4096 slots
constexpr int kSlotMask = (1 << kSlotBits) - 1;
// The serial takes the 19 bits between the slot number and the sign bit, so it ends at 524287 and
// ids stay non-negative. Slot 5 with serial 3 makes the id 3 * 4096 + 5 = 12293.
constexpr int kMaxSerial = (1 << (31 - kSlotBits)) - 1;

// The state of one tween. Taking and freeing a slot both overwrite it with a fresh TweenSlot, so a
// new field is reset by its default here and needs no other code.
struct TweenSlot {
    bool used = false;
    bool started = false;  // the delay is over and the start values are read
    int serial = 0;
    int64_t addedInStep = -1;
    // Tells a tween started without an owner, which keeps running, from one whose owner was
    // destroyed, which is dropped. The handle is empty in both cases.
    bool bound = false;
    Handle<GameObject> owner;
    float from[4] = {0, 0, 0, 0};
    float to[4] = {0, 0, 0, 0};
    bool explicitFrom = false;
    double time = 0, delay = 0, passed = 0;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
    int pingPongLegs = 0;  // ways still to run after this one; -1 for ever
    bool reversed = false;
    bool valueIsFirst = false;  // per-step callback gets the value (value, alpha) instead of the share
    std::function<void(float*)> read;         // start values
    std::function<void(const float*)> apply;  // writes the current values
    std::function<void(float)> onUpdate;
    std::function<void(Vector3)> onUpdateVector;
    std::function<void(Color)> onUpdateColor;
    std::function<void()> onComplete;
    TweenDescr descr;
};

struct TweenState {
    // Expires when the engine lets go of the frame system, whose function holds the token; that is
    // how a reset of the engine is noticed.
    std::weak_ptr<int> running;
    std::vector<TweenSlot> slots;
    // Free slot numbers as a min-heap: a new tween takes the lowest free slot, so tweens keep
    // stepping in the order a scan of the slots would give, without the scan.
    std::vector<int> freeSlots;
    // One past the highest slot in use. Lowest-first reuse keeps the used slots at the bottom, so
    // the frame step and the searches by object stop here instead of walking the whole pool.
    size_t end = 0;
    int nextSerial = 1;
    int64_t step = 0;
    int running_count = 0;
    TweenDescr dead;  // handed out when the pool is full
};

TweenState& TheTween() {
    static TweenState s;
    return s;
}

// Drops all tweens without calling onComplete. The serial counter is left running, so ids handed
// out before do not match the first tweens of the new pool.
void ResetPool(int capacity) {
    auto& s = TheTween();
    s.slots.assign(static_cast<size_t>(capacity), TweenSlot{});
    s.freeSlots.resize(static_cast<size_t>(capacity));
    // Ascending order is already a min-heap.
    for (int i = 0; i < capacity; ++i) s.freeSlots[static_cast<size_t>(i)] = i;
    s.end = 0;
    s.running_count = 0;
}

void EnsureRunning() {
    auto& s = TheTween();
    if (!s.running.expired()) return;
    // First use, or the engine was reset: a fresh pool and a new frame system.
    ResetPool(Tween::kDefaultCapacity);
    // After this function returns, the token lives on only through the function given to the
    // engine. Storing a shared_ptr in the state instead would hide an engine reset.
    auto token = std::make_shared<int>(0);
    s.running = token;
    Engine::AddSystem(FrameStage::PreUpdate, [token] { Tween::Update(); });
}

// Finds the slot for an id, or null when the id is negative, lies outside the pool, or belongs to
// a tween that has ended, even if another one now has the slot. 12293 splits into slot 12293 &
// 4095 = 5 and serial 12293 >> 12 = 3.
TweenSlot* SlotOf(int id) {
    auto& s = TheTween();
    if (id < 0) return nullptr;
    size_t slot = static_cast<size_t>(id & kSlotMask);
    if (slot >= s.slots.size()) return nullptr;
    TweenSlot& t = s.slots[slot];
    return (t.used && t.serial == (id >> kSlotBits)) ? &t : nullptr;
}

// Clears the callbacks along with everything else, so a caller that still wants onComplete moves
// it out first. The end mark is not lowered here but after the frame step, so scans up to it meet
// empty slots and have to test used.
void Free(TweenSlot& t) {
    auto& s = TheTween();
    if (!t.used) return;  // a slot on the free list twice would be handed out twice
    t = TweenSlot{};
    --s.running_count;
    s.freeSlots.push_back(static_cast<int>(&t - s.slots.data()));
    std::push_heap(s.freeSlots.begin(), s.freeSlots.end(), std::greater<>{});
}

// What a call that cannot start a tween hands back: its id is -1, so nothing acts on it.
TweenDescr& Refused() {
    auto& s = TheTween();
    s.dead = TweenDescr();
    return s.dead;
}

// Shared by the starting calls. Nothing is read from the object yet: read runs when the delay is
// over. The target is copied, so callers may point to a local; dims is 1 to 4, and components
// beyond it go from 0 to 0. The reference returned points into the slot, which is cleared when the
// tween ends, so the id is what to keep for later.
TweenDescr& Add(GameObject* owner, int dims, std::function<void(float*)> read, std::function<void(const float*)> apply,
                const float* to, float seconds, bool valueIsFirst) {
    EnsureRunning();
    auto& s = TheTween();
    if (!s.freeSlots.empty()) {
        // With std::greater the lowest number is at the front; pop_heap moves it to the back,
        // where it can be taken off.
        std::pop_heap(s.freeSlots.begin(), s.freeSlots.end(), std::greater<>{});
        const size_t i = static_cast<size_t>(s.freeSlots.back());
        s.freeSlots.pop_back();
        TweenSlot& t = s.slots[i];
        t = TweenSlot{};
        t.used = true;
        s.end = std::max(s.end, i + 1);
        t.serial = s.nextSerial;
        // Wraps to 1, not 0, so the id of a tween is at least 4096.
        s.nextSerial = s.nextSerial >= kMaxSerial ? 1 : s.nextSerial + 1;
        // During step 7 the counter already stands at 8, so a tween added by a callback is marked
        // 8 and passed over until the next step. One added between steps carries the number of the
        // coming step and runs in it.
        t.addedInStep = s.step;
        t.bound = owner != nullptr;
        t.owner = owner;
        for (int d = 0; d < dims; ++d) t.to[d] = to[d];
        t.time = seconds;
        t.read = std::move(read);
        t.apply = std::move(apply);
        t.valueIsFirst = valueIsFirst;
        t.descr = TweenDescr(static_cast<int>((t.serial << kSlotBits) | static_cast<int>(i)));
        ++s.running_count;
        return t.descr;
    }
    Debug::LogError("Tween: no room for more than " + std::to_string(s.slots.size()) + " tweens");
    return Refused();
}

// Handles instead of pointers, because a component can be destroyed while the tween still runs.
template <class T>
std::vector<Handle<T>> HandlesOf(GameObject* go) {
    std::vector<Handle<T>> out;
    for (T* c : go->GetComponents<T>()) out.emplace_back(c);
    return out;
}

} // namespace

// ---- descriptor ------------------------------------------------------------------------------

#define TW_WITH_SLOT(body)                  \
    if (TweenSlot* t = SlotOf(id_)) { body; } \
    return *this;

// The setters go through the id, so on a tween that has ended or was refused they change nothing
// and still allow chaining. They also act on a running tween: a new time counts from the next
// step, while a new delay has no effect once the tween has started.
TweenDescr& TweenDescr::setEase(Ease e) { TW_WITH_SLOT(t->ease = e) }
TweenDescr& TweenDescr::setDelay(float seconds) { TW_WITH_SLOT(t->delay = seconds) }
TweenDescr& TweenDescr::setTime(float seconds) { TW_WITH_SLOT(t->time = seconds) }
TweenDescr& TweenDescr::setOnUpdate(std::function<void(float)> fn) { TW_WITH_SLOT(t->onUpdate = std::move(fn)) }
TweenDescr& TweenDescr::setOnUpdateVector(std::function<void(Vector3)> fn) { TW_WITH_SLOT(t->onUpdateVector = std::move(fn)) }
TweenDescr& TweenDescr::setOnUpdateColor(std::function<void(Color)> fn) { TW_WITH_SLOT(t->onUpdateColor = std::move(fn)) }
TweenDescr& TweenDescr::setOnComplete(std::function<void()> fn) { TW_WITH_SLOT(t->onComplete = std::move(fn)) }
// One round trip is two legs, and the leg under way is not counted: 2 round trips leave 3 legs to
// run, 4 in all. Zero or less repeats until the tween is cancelled or its owner is destroyed.
TweenDescr& TweenDescr::setLoopPingPong(int roundTrips) {
    TW_WITH_SLOT(t->pingPongLegs = roundTrips <= 0 ? -1 : roundTrips * 2 - 1)
}
TweenDescr& TweenDescr::setIgnoreTimeScale(bool ignore) { TW_WITH_SLOT(t->ignoreTimeScale = ignore) }

#undef TW_WITH_SLOT

// ---- the service ---------------------------------------------------------------------------

void Tween::Init(int maxTweens) {
    // Has to come before the reset: otherwise the first tween would find no frame system and
    // replace this pool with one of the default size. Tweens already running are dropped, and the
    // size is kept within 1 to 4096.
    EnsureRunning();
    ResetPool(std::clamp(maxTweens, 1, kSlotMask + 1));
}

int Tween::Capacity() {
    EnsureRunning();
    return static_cast<int>(TheTween().slots.size());
}

// Writes to no object; the value reaches the caller through the update callbacks alone. The owner
// only decides when the tween is dropped or cancelled.
TweenDescr& Tween::Value(GameObject* owner, float from, float to, float seconds) {
    TweenDescr& d = Add(owner, 1, [](float*) {}, [](const float*) {}, &to, seconds, true);
    // The start is filled in after the slot exists, and explicitFrom keeps the step from reading
    // one. A refused tween has no slot, so nothing is written.
    if (TweenSlot* t = SlotOf(d.id())) t->explicitFrom = true, t->from[0] = from;
    return d;
}

// Here setOnUpdate gets the eased share; the vector itself comes through setOnUpdateVector.
TweenDescr& Tween::Value(GameObject* owner, Vector3 from, Vector3 to, float seconds) {
    float target[3] = {to.x, to.y, to.z};
    TweenDescr& d = Add(owner, 3, [](float*) {}, [](const float*) {}, target, seconds, false);
    if (TweenSlot* t = SlotOf(d.id())) {
        t->explicitFrom = true;
        t->from[0] = from.x, t->from[1] = from.y, t->from[2] = from.z;
    }
    return d;
}

// A CanvasGroup takes precedence, and the object's graphics are then left alone. Without one, all
// graphics on this object get the same alpha, starting from that of the first, or from 1 when
// there is none.
TweenDescr& Tween::Alpha(GameObject* go, float to, float seconds) {
    if (auto* group = go->GetComponent<CanvasGroup>()) {
        Handle<CanvasGroup> h(group);
        return Add(go, 1, [h](float* v) { if (h) v[0] = h->alpha; },
                   [h](const float* v) { if (h) h->alpha = v[0]; }, &to, seconds, true);
    }
    auto graphics = HandlesOf<Graphic>(go);
    return Add(go, 1, [graphics](float* v) { v[0] = graphics.empty() || !graphics[0] ? 1 : graphics[0]->color.a; },
               [graphics](const float* v) {
                   for (auto& g : graphics)
                       if (g) g->color.a = v[0];
               },
               &to, seconds, true);
}

// With a RectTransform this moves anchoredPosition and ignores z; otherwise it moves the position
// that position() and set_position() deal in, not localPosition.
TweenDescr& Tween::Move(GameObject* go, Vector3 to, float seconds) {
    if (RectTransform* rt = RectOf(go)) {
        Handle<RectTransform> h(rt);
        float target[3] = {to.x, to.y, 0};
        return Add(go, 3, [h](float* v) { if (h) v[0] = h->anchoredPosition.x, v[1] = h->anchoredPosition.y; },
                   [h](const float* v) { if (h) h->anchoredPosition = {v[0], v[1]}; }, target, seconds, false);
    }
    Handle<Transform> h(go->transform());
    float target[3] = {to.x, to.y, to.z};
    return Add(go, 3, [h](float* v) { if (h) { Vector3 p = h->position(); v[0] = p.x, v[1] = p.y, v[2] = p.z; } },
               [h](const float* v) { if (h) h->set_position({v[0], v[1], v[2]}); }, target, seconds, false);
}

// Has no separate path for a RectTransform, unlike Move: it writes localPosition for either kind.
TweenDescr& Tween::MoveLocal(GameObject* go, Vector3 to, float seconds) {
    Handle<Transform> h(go->transform());
    float target[3] = {to.x, to.y, to.z};
    return Add(go, 3, [h](float* v) { if (h) { Vector3 p = h->localPosition; v[0] = p.x, v[1] = p.y, v[2] = p.z; } },
               [h](const float* v) { if (h) h->localPosition = {v[0], v[1], v[2]}; }, target, seconds, false);
}

TweenDescr& Tween::Scale(GameObject* go, Vector3 to, float seconds) {
    Handle<Transform> h(go->transform());
    float target[3] = {to.x, to.y, to.z};
    return Add(go, 3, [h](float* v) { if (h) { Vector3 p = h->localScale; v[0] = p.x, v[1] = p.y, v[2] = p.z; } },
               [h](const float* v) { if (h) h->localScale = {v[0], v[1], v[2]}; }, target, seconds, false);
}

// The angle is mixed as a plain number, not along the shorter way round: from 350 to 10 the linear
// halfway point is 180. The x and y angles are read again at each step, so other changes to them
// are kept.
TweenDescr& Tween::RotateZ(GameObject* go, float toDegrees, float seconds) {
    Handle<Transform> h(go->transform());
    return Add(go, 1, [h](float* v) { if (h) v[0] = h->localRotation.EulerAngles().z; },
               [h](const float* v) {
                   if (!h) return;
                   Vector3 e = h->localRotation.EulerAngles();
                   h->localRotation = Quaternion::Euler(e.x, e.y, v[0]);
               },
               &toDegrees, seconds, false);
}

// The step counts degrees from 0 and applies them to the rotation stored at the start, so errors
// do not add up over the frames and a turn may exceed 360 degrees.
TweenDescr& Tween::RotateAround(GameObject* go, Vector3 axis, float degrees, float seconds) {
    Handle<Transform> h(go->transform());
    // Shared because read and apply are separate functions: the one stores the start rotation
    // here, the other uses it.
    auto start = std::make_shared<Quaternion>();
    return Add(go, 1,
               [h, start](float* v) {
                   if (h) *start = h->localRotation;
                   v[0] = 0;
               },
               [h, start, axis](const float* v) {
                   if (h) h->localRotation = *start * Quaternion::AngleAxis(v[0], axis);
               },
               &degrees, seconds, true);
}

// The start colour comes from the first graphic, or is white without one, and all graphics on the
// object then get the same colour, alpha included.
TweenDescr& Tween::ColorTo(GameObject* go, Color to, float seconds) {
    auto graphics = HandlesOf<Graphic>(go);
    float target[4] = {to.r, to.g, to.b, to.a};
    return Add(go, 4,
               [graphics](float* v) {
                   Color c = graphics.empty() || !graphics[0] ? Color::White() : graphics[0]->color;
                   v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
               },
               [graphics](const float* v) {
                   for (auto& g : graphics)
                       if (g) g->color = {v[0], v[1], v[2], v[3]};
               },
               target, seconds, false);
}

// The tween's functions share ownership of the rectangle, so it lives at least as long as the
// tween. Width and height are left alone.
TweenDescr& Tween::Move(GameObject* owner, std::shared_ptr<TweenRect> r, Vector2 to, float seconds) {
    if (!r) return Refused();
    float target[2] = {to.x, to.y};
    return Add(owner, 2, [r](float* v) { v[0] = r->rect.x, v[1] = r->rect.y; },
               [r](const float* v) { r->rect.x = v[0], r->rect.y = v[1]; }, target, seconds, false);
}

TweenDescr& Tween::Scale(GameObject* owner, std::shared_ptr<TweenRect> r, Vector2 size, float seconds) {
    if (!r) return Refused();
    float target[2] = {size.x, size.y};
    return Add(owner, 2, [r](float* v) { v[0] = r->rect.width, v[1] = r->rect.height; },
               [r](const float* v) { r->rect.width = v[0], r->rect.height = v[1]; }, target, seconds, false);
}

TweenDescr& Tween::Alpha(GameObject* owner, std::shared_ptr<TweenRect> r, float to, float seconds) {
    if (!r) return Refused();
    return Add(owner, 1, [r](float* v) { v[0] = r->alpha; }, [r](const float* v) { r->alpha = v[0]; }, &to, seconds,
               true);
}

void Tween::Cancel(int id, bool callOnComplete) {
    TweenSlot* t = SlotOf(id);
    if (!t) return;
    // The callback is taken out and the slot freed before the call, so inside it the tween already
    // counts as ended and its slot can be used for a new one.
    auto done = std::move(t->onComplete);
    Free(*t);
    if (callOnComplete && done) done();
}

// Finds tweens by the owner given at the start, so those on a TweenRect go too when they were
// started with this owner.
void Tween::Cancel(GameObject* go, bool callOnComplete) {
    if (!go) return;
    auto& s = TheTween();
    for (size_t i = 0; i < s.end; ++i) {
        TweenSlot& t = s.slots[i];
        if (t.used && t.bound && t.owner.get() == go) Cancel(t.descr.id(), callOnComplete);
    }
}

// True through the delay as well; already false inside the tween's own onComplete.
bool Tween::IsTweening(int id) { return SlotOf(id) != nullptr; }

bool Tween::IsTweening(GameObject* go) {
    auto& s = TheTween();
    for (size_t i = 0; i < s.end; ++i) {
        const TweenSlot& t = s.slots[i];
        if (t.used && t.bound && t.owner.get() == go) return true;
    }
    return false;
}

int Tween::RunningCount() { return TheTween().running_count; }

void Tween::Update() {
    auto& s = TheTween();
    int64_t step = s.step++;
    // The end is read again for each slot, because a callback may add a tween beyond it.
    for (size_t i = 0; i < s.end; ++i) {
        TweenSlot& t = s.slots[i];
        // A tween added during this step starts with the next one.
        if (!t.used || t.addedInStep > step) continue;
        // A tween whose owner was destroyed ends here without onComplete, before anything is read
        // or written.
        if (t.bound && !t.owner) {
            Free(t);
            continue;
        }
        // Taken before the callbacks run. If one of them frees the slot and a new tween takes it,
        // used is true again, but this id no longer matches.
        int id = t.descr.id();
        double dt = t.ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
        if (!t.started) {
            if (t.delay > 0) {
                t.delay -= dt;
                if (t.delay > 0) continue;
                // With a delay of 0.05 and steps of 0.02, the third step leaves -0.01, so the
                // tween starts with 0.01 already run.
                dt = -t.delay;  // the rest of the step runs the tween
            }
            t.started = true;
            // Read only now, so changes made to the object during the delay are taken into
            // account.
            if (!t.explicitFrom) t.read(t.from);
        }
        t.passed += dt;
        // Frame deltas are single precision: a hair short of the end is the end.
        bool legDone = t.passed >= t.time - 1e-5;
        // A time of 0 or less jumps to the full share without dividing by it.
        float share = legDone || t.time <= 0 ? 1.0f : static_cast<float>(t.passed / t.time);
        // A reversed leg follows the same curve backwards: at share 0.25 it evaluates 0.75, and it
        // ends at share 0, the start value.
        float eased = Evaluate(t.ease, t.reversed ? 1 - share : share);
        float v[4];
        for (int d = 0; d < 4; ++d) v[d] = t.from[d] + (t.to[d] - t.from[d]) * eased;
        t.apply(v);
        // Float values, alphas and RotateAround degrees are passed as they are; the other kinds
        // report the eased share.
        if (t.onUpdate) t.onUpdate(t.valueIsFirst ? v[0] : eased);
        if (!SlotOf(id)) continue;  // cancelled by its own callback
        if (t.onUpdateVector) t.onUpdateVector({v[0], v[1], v[2]});
        if (!SlotOf(id)) continue;
        if (t.onUpdateColor) t.onUpdateColor({v[0], v[1], v[2], v[3]});
        if (!SlotOf(id) || !legDone) continue;
        if (t.pingPongLegs != 0) {
            if (t.pingPongLegs > 0) --t.pingPongLegs;
            t.reversed = !t.reversed;
            // The part of the step beyond the leg's end is dropped, not carried into the next leg.
            t.passed = 0;
            continue;
        }
        // Moved out first because Free clears it; called last so that it can start a new tween in
        // the freed slot.
        auto done = std::move(t.onComplete);
        Free(t);
        if (done) done();
    }
    while (s.end > 0 && !s.slots[s.end - 1].used) --s.end;
}

} // namespace engine
