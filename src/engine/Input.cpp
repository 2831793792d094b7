/*
 * Turns pointer, key and sensor reports into state that stays steady for one frame, held in a
 * single shared record. Reports enter through Feed, which applies them at once or holds them back
 * when their button has already changed in this frame. BeginFrame has to run first in a frame: it
 * clears the last frame's edges and events, ages the touches and then replays what was held back.
 * The queries only read the result, so a quick press and release is seen over two frames instead
 * of being lost.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/TouchScreenKeyboard.h"
#include "engine/ui/InputField.h"

namespace engine {
namespace {

// Key values index the array directly, so usable ones run from 1 to 511; KeySlot turns the rest
// away.
constexpr int kKeySlots = 512;
constexpr int kMouseButtons = 3;

// Queued events set at most one edge a frame, but ReleaseAll may add `up` to a button that went
// down in the same frame, so both can be true.
struct ButtonState {
    bool held = false;
    bool down = false;  // went down in this frame
    bool up = false;    // went up in this frame
    bool Changed() const { return down || up; }
};

// Keys have one channel each; the mouse buttons, the moves and touch 0 share the pointer channel,
// so that positions and presses stay in the order they happened.
constexpr int kPointerChannel = -1;

struct QueuedEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp };
    Kind kind;
    int32_t code;  // mouse button or key value
    Vector2 position;
    int Channel() const {
        return kind == Kind::KeyDown || kind == Kind::KeyUp ? static_cast<int>(code) : kPointerChannel;
    }
};

struct InputState {
    std::array<ButtonState, kKeySlots> keys{};
    std::array<ButtonState, kMouseButtons> mouse{};
    Vector3 mousePosition;
    // Holds one touch at most. A finished one stays, as Ended or Canceled, until the next
    // BeginFrame so that readers can see it.
    std::vector<Touch> touches;
    Vector3 acceleration;
    std::vector<AccelerationEvent> accelerationEvents;
    Gyroscope gyro;
    std::vector<PointerEvent> pointerEvents;
    // Events that would have been a second change of one button in one frame wait here.
    std::deque<QueuedEvent> deferred;
    int64_t frame = 0;
    int32_t vibrations = 0;
    bool activityIndicator = false;
};

InputState& TheInput() {
    static InputState s;
    return s;
}

ButtonState* KeySlot(KeyCode key) {
    auto v = static_cast<int32_t>(key);
    if (v <= 0 || v >= kKeySlots) return nullptr;
    return &TheInput().keys[static_cast<size_t>(v)];
}

ButtonState* MouseSlot(int32_t button) {
    if (button < 0 || button >= kMouseButtons) return nullptr;
    return &TheInput().mouse[static_cast<size_t>(button)];
}

bool IsLive(const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; }

void RecordPointer(PointerEvent::Kind kind, int32_t button, Vector2 pos) {
    TheInput().pointerEvents.push_back({kind, button, pos, TheInput().frame});
}

// Adds up the travel within a frame: moves from x 0 to 3 and then to 5 leave a delta of 5, not 2.
void MoveTouchTo(Touch& t, Vector2 pos) {
    t.deltaPosition = t.deltaPosition + (pos - t.position);
    t.position = pos;
}

// Applies one event; false when it would change a button that already changed in this frame.
bool Apply(const QueuedEvent& e) {
    auto& s = TheInput();
    switch (e.kind) {
    case QueuedEvent::Kind::KeyDown:
    case QueuedEvent::Kind::KeyUp: {
        ButtonState* b = KeySlot(static_cast<KeyCode>(e.code));
        // A key without a slot counts as applied. Returning false would queue it forever, as it
        // could never succeed later.
        if (!b) return true;
        bool press = e.kind == QueuedEvent::Kind::KeyDown;
        if (b->held == press) return true;  // repeat or stray release
        // Down and up of one key in the same frame: the down is applied, the up stops here and is
        // replayed after BeginFrame has cleared the edges.
        if (b->Changed()) return false;
        b->held = press;
        (press ? b->down : b->up) = true;
        return true;
    }
    case QueuedEvent::Kind::PointerMove: {
        Vector2 pos = e.position;
        // A report of the same position adds no event and leaves a resting touch Stationary.
        if (s.mousePosition.x == pos.x && s.mousePosition.y == pos.y) return true;
        s.mousePosition = {pos.x, pos.y, 0};
        if (!s.touches.empty() && IsLive(s.touches[0])) {
            Touch& t = s.touches[0];
            MoveTouchTo(t, pos);
            // A touch that moves in its first frame stays Began, otherwise readers would miss its
            // start.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        }
        RecordPointer(PointerEvent::Kind::Move, 0, pos);
        return true;
    }
    case QueuedEvent::Kind::PointerDown:
    case QueuedEvent::Kind::PointerUp: {
        ButtonState* b = MouseSlot(e.code);
        if (!b) return true;
        bool press = e.kind == QueuedEvent::Kind::PointerDown;
        if (b->held == press) return true;
        if (b->Changed()) return false;
        b->held = press;
        (press ? b->down : b->up) = true;
        Vector2 pos = e.position;
        // A press or release also moves the pointer, without a Move event of its own.
        s.mousePosition = {pos.x, pos.y, 0};
        if (e.code == 0) {
            if (press) {
                s.touches.assign(1, Touch{0, pos, Vector2::Zero(), 1, TouchPhase::Began});
            } else if (!s.touches.empty() && IsLive(s.touches[0])) {
                // The travel up to the release point still counts in the last delta.
                MoveTouchTo(s.touches[0], pos);
                s.touches[0].phase = TouchPhase::Ended;
            }
        }
        RecordPointer(press ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, e.code, pos);
        return true;
    }
    }
    return true;
}

// An event queues behind any waiting one of its channel, even if it could be applied now. After
// down and up in one frame, a following move waits too; applied at once, it would shift the
// pointer before the release.
void Feed(const QueuedEvent& e) {
    auto& s = TheInput();
    int channel = e.Channel();
    for (const auto& q : s.deferred) {
        if (q.Channel() == channel) {
            s.deferred.push_back(e);
            return;
        }
    }
    if (!Apply(e)) s.deferred.push_back(e);
}

} // namespace

// Includes a touch that ended or was cancelled in this frame.
int32_t Input::touchCount() { return static_cast<int32_t>(TheInput().touches.size()); }

Touch Input::GetTouch(int32_t index) {
    const auto& t = TheInput().touches;
    if (index < 0 || index >= static_cast<int32_t>(t.size())) return Touch{};
    return t[static_cast<size_t>(index)];
}

Vector3 Input::mousePosition() { return TheInput().mousePosition; }

bool Input::GetMouseButtonDown(int32_t button) {
    const ButtonState* b = MouseSlot(button);
    return b && b->down;
}
bool Input::GetMouseButton(int32_t button) {
    const ButtonState* b = MouseSlot(button);
    return b && b->held;
}
bool Input::GetMouseButtonUp(int32_t button) {
    const ButtonState* b = MouseSlot(button);
    return b && b->up;
}

bool Input::GetKeyDown(KeyCode key) {
    const ButtonState* b = KeySlot(key);
    return b && b->down;
}
bool Input::GetKey(KeyCode key) {
    const ButtonState* b = KeySlot(key);
    return b && b->held;
}
bool Input::GetKeyUp(KeyCode key) {
    const ButtonState* b = KeySlot(key);
    return b && b->up;
}

Vector3 Input::acceleration() { return TheInput().acceleration; }
int32_t Input::accelerationEventCount() { return static_cast<int32_t>(TheInput().accelerationEvents.size()); }
AccelerationEvent Input::GetAccelerationEvent(int32_t index) {
    const auto& e = TheInput().accelerationEvents;
    if (index < 0 || index >= static_cast<int32_t>(e.size())) return AccelerationEvent{};
    return e[static_cast<size_t>(index)];
}

const std::vector<PointerEvent>& Input::PointerEvents() { return TheInput().pointerEvents; }
int64_t Input::FrameNumber() { return TheInput().frame; }

bool Input::KeysTypeText() { return TouchScreenKeyboard::visible() || InputField::AnyFocused(); }

// The frame number goes up and the edges and lists are cleared before the replay: replayed events
// must carry the new number, find their buttons unchanged and not be wiped.
void Input::BeginFrame() {
    auto& s = TheInput();
    ++s.frame;
    for (auto& k : s.keys) k.down = k.up = false;
    for (auto& m : s.mouse) m.down = m.up = false;
    std::erase_if(s.touches, [](const Touch& t) { return !IsLive(t); });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::Zero();
    }
    s.accelerationEvents.clear();
    s.pointerEvents.clear();

    // Replay what was held back, in order; a channel that blocks again keeps its later events too.
    // Most frames hold nothing back, and an empty deque still allocates.
    if (s.deferred.empty()) return;
    // Swapped out first, because the loop below puts events that are still blocked back into
    // `deferred`.
    std::deque<QueuedEvent> pending;
    pending.swap(s.deferred);
    std::vector<int> blocked;
    for (const auto& e : pending) {
        int channel = e.Channel();
        // Two quick taps of a key in one frame take four: down now, then up, down and up in the
        // next three, one change each.
        bool isBlocked = std::find(blocked.begin(), blocked.end(), channel) != blocked.end();
        if (!isBlocked && Apply(e)) continue;
        if (!isBlocked) blocked.push_back(channel);
        s.deferred.push_back(e);
    }
}

void Input::PointerDown(float x, float y, int32_t button) {
    Feed({QueuedEvent::Kind::PointerDown, button, {x, y}});
}
void Input::PointerMove(float x, float y) { Feed({QueuedEvent::Kind::PointerMove, 0, {x, y}}); }
void Input::PointerUp(float x, float y, int32_t button) { Feed({QueuedEvent::Kind::PointerUp, button, {x, y}}); }
void Input::KeyDown(KeyCode key) { Feed({QueuedEvent::Kind::KeyDown, static_cast<int32_t>(key), {}}); }
void Input::KeyUp(KeyCode key) { Feed({QueuedEvent::Kind::KeyUp, static_cast<int32_t>(key), {}}); }

Gyroscope& Input::gyro() { return TheInput().gyro; }

void Input::SetGyroscope(Vector3 gravity, Vector3 rotationRate) {
    auto& g = TheInput().gyro;
    g.gravity = gravity;
    g.rotationRate = rotationRate;
}

// The plain value keeps the latest sample, while the list gathers every sample since BeginFrame.
void Input::SetAcceleration(Vector3 value, float deltaTime) {
    auto& s = TheInput();
    s.acceleration = value;
    s.accelerationEvents.push_back({value, deltaTime});
}

// Waiting events are dropped first, since a held-back press replayed in the next frame would leave
// its button held. Releases here skip the one-change rule, and their edges last until the next
// BeginFrame.
void Input::ReleaseAll() {
    auto& s = TheInput();
    s.deferred.clear();
    auto release = [](ButtonState& b) {
        if (!b.held) return;
        b.held = false;
        b.up = true;
    };
    for (auto& k : s.keys) release(k);
    for (int i = 0; i < kMouseButtons; ++i) {
        // Recorded before release() clears `held`, which is what tells whether an Up event is due.
        if (s.mouse[static_cast<size_t>(i)].held) {
            Vector2 pos{s.mousePosition.x, s.mousePosition.y};
            RecordPointer(PointerEvent::Kind::Up, i, pos);
        }
        release(s.mouse[static_cast<size_t>(i)]);
    }
    for (auto& t : s.touches)
        if (IsLive(t)) t.phase = TouchPhase::Canceled;
}

void Input::ResetForTests() {
    // Also zeroes the frame number and the Handheld values, which live in the same record.
    TheInput() = InputState{};
}

void Handheld::Vibrate() { ++TheInput().vibrations; }
int32_t Handheld::VibrationCount() { return TheInput().vibrations; }
void Handheld::StartActivityIndicator() { TheInput().activityIndicator = true; }
void Handheld::StopActivityIndicator() { TheInput().activityIndicator = false; }
bool Handheld::IsActivityIndicatorShown() { return TheInput().activityIndicator; }
// Resets only these two values; keys, touches and waiting events stay.
void Handheld::ResetForTests() {
    TheInput().vibrations = 0;
    TheInput().activityIndicator = false;
}

} // namespace engine
