/*
 * Moves playing clips forward by the frame's time, firing the events passed on the way and then
 * posing the object. Advance cuts the step at the clip's ends and hands the stretches to
 * FireEvents before it stores the new time. Event callbacks may call back into the player, so
 * plays and stops raise serial_; when it has changed, Advance returns without overwriting what the
 * callback set. States are reached by index there, because a callback that adds a clip can move
 * the vector.
 */
#include "engine/Animation.h"

#include <cmath>

#include "engine/Time.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
    // A null clip is refused because Play, ModeOf and Advance use a state's clip unchecked.
    if (!c) return;
    if (AnimationState* s = Find(name)) {
        // Swapping the clip keeps the state's time, speed and playing flag.
        s->clip = std::move(c);
        return;
    }
    AnimationState s;
    s.name = name;
    s.clip = std::move(c);
    states_.push_back(std::move(s));
}

// The pointer leads into states_ and goes stale once a new clip is added.
AnimationState* Animation::Find(std::string_view name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return s.clip.get();
    return nullptr;
}

AnimationState* Animation::operator[](std::string_view name) { return Find(name); }

bool Animation::Play() {
    if (!clip) return false;
    // The default clip plays even when nobody added it under its name.
    if (!Find(clip->name) || GetClip(clip->name) != clip.get()) AddClip(clip, clip->name);
    return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = Find(name);
    if (!target) return false;
    // Raised only for a known name, so a failed Play does not cut short an advance in progress.
    ++serial_;
    for (auto& s : states_)
        if (&s != target) {
            s.playing = false;
            s.time = 0;
        }
    // Already playing: it goes on from where it is, as the engine's player does.
    if (target->playing) return true;
    target->playing = true;
    target->time = 0;
    // An event at time 0 is not fired here but by the next Advance; the pose below is applied at
    // once, so the first frame shows without waiting for an Update.
    target->fresh = true;
    if (target->clip->sample) target->clip->sample(gameObject(), 0);
    return true;
}

void Animation::CrossFade(std::string_view name, float) { Play(name); }

// The object keeps its last pose: the time goes back to 0, but nothing is sampled.
void Animation::Stop() {
    ++serial_;
    for (auto& s : states_) {
        s.playing = false;
        s.time = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Find(name)) {
        ++serial_;
        s->playing = false;
        s->time = 0;
    }
}

bool Animation::isPlaying() const {
    for (const auto& s : states_)
        if (s.playing) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return s.playing;
    return false;
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

void Animation::Update() {
    // Indexes and rereads the size because an event fired inside Advance may add clips.
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].playing) Advance(i, Time::deltaTime * states_[i].speed);
}

// ---- playing one clip ------------------------------------------------------------------------

WrapMode Animation::ModeOf(const AnimationState& s) const {
    // The state's mode wins over the player's, and that over the clip's: a Default state on a Loop
    // player loops a Once clip.
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    if (wrapMode != WrapMode::Default) return wrapMode;
    return s.clip->wrapMode == WrapMode::Default ? WrapMode::Once : s.clip->wrapMode;
}

// Counting `to` but not `from` keeps joined stretches from firing twice: an event at 1.0 fires
// going from 0.9 to 1.0, not again going on from 1.0. Within a stretch, events fire in list order,
// not by time.
bool Animation::FireEvents(size_t index, float from, float to, bool withFrom) {
    const uint64_t serial = serial_;
    // An own reference keeps the event list alive if a callback replaces the state's clip.
    std::shared_ptr<AnimationClip> c = states_[index].clip;
    const bool ahead = from <= to;
    Handle<Component> self(this);
    for (const AnimationEvent& e : c->events) {
        // Passed on the way from `from` to `to`: `to` counts, `from` only at a start.
        bool passed = ahead ? (e.time > from && e.time <= to) : (e.time < from && e.time >= to);
        if (!passed && !(withFrom && e.time == from)) continue;
        AnimationEvent copy = e;
        if (copy.call)
            copy.call();
        else
            gameObject()->SendMessage(copy.functionName);
        // An event may stop or restart the player, or destroy it.
        if (!self || serial != serial_ || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animation::Advance(size_t index, float dt) {
    AnimationState& s = states_[index];
    const float len = s.clip->length;
    // A clip without length is run as Once; in Loop, subtracting a length of 0 would never end.
    const WrapMode mode = len > 0 ? ModeOf(s) : WrapMode::Once;
    bool withLo = s.fresh;
    s.fresh = false;
    float from = s.time, to = s.time + dt;
    auto pose = [this, index](float t) {
        if (const auto& c = states_[index].clip; c->sample) c->sample(gameObject(), t);
    };
    switch (mode) {
    case WrapMode::Loop:
        // With length 1, time 0.9 and a step of 0.3, this fires events up to 1, restarts at 0 with
        // events at 0 included, and ends at about 0.2.
        while (to >= len) {
            if (!FireEvents(index, from, len, withLo)) return;
            from = 0;
            to -= len;
            withLo = true;
        }
        if (!FireEvents(index, from, to, withLo)) return;
        states_[index].time = to;
        pose(to);
        return;
    case WrapMode::PingPong: {
        // Out to the end and back to the start, turning at each.
        float t = from, remaining = dt;
        bool forward = s.forward;
        // With length 1, going out from 0.8 by 0.5: 0.2 reaches the end, the direction turns, and
        // the remaining 0.3 leads back to about 0.7.
        while (remaining > 0) {
            float room = forward ? len - t : t;
            float step = std::min(remaining, room);
            float next = forward ? t + step : t - step;
            if (!FireEvents(index, t, next, withLo)) return;
            withLo = false;
            t = next;
            remaining -= step;
            if (step >= room) forward = !forward;
        }
        states_[index].time = t;
        states_[index].forward = forward;
        pose(t);
        return;
    }
    case WrapMode::ClampForever:
        // Once the end has been reached no more events fire, but the last frame is still posed on
        // each update and the state stays playing.
        if (from < len && !FireEvents(index, from, std::min(to, len), withLo)) return;
        states_[index].time = std::min(to, len);
        pose(states_[index].time);
        return;
    default:  // Once
        if (!FireEvents(index, from, std::min(to, len), withLo)) return;
        if (to < len) {
            states_[index].time = to;
            pose(to);
            return;
        }
        // The object stays in its end pose while the state's time returns to 0, ready for the next
        // Play.
        pose(len);
        states_[index].playing = false;
        states_[index].time = 0;
        return;
    }
}

} // namespace engine
