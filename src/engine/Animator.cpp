/*
 * Runs a state machine of named states, each with an optional duration, sampler and follow-up
 * state. Triggers wait in a queue until Update, which either enters their targets or moves the
 * current state's time on, samples it and follows it at its end. Play, triggers and follow-ups go
 * through Enter, which raises the exit and enter events; their listeners may destroy the animator,
 * hence the handle checks. OnEnable goes back to the first state without those events.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <memory>

#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Animator::AddState(State state) {
    states_.push_back(std::move(state));
    // The state added first becomes the starting one.
    if (current_.empty()) current_ = states_.front().name;
}

void Animator::AddTrigger(std::string trigger, std::string toState) {
    triggers_.emplace_back(std::move(trigger), std::move(toState));
}

const Animator::State* Animator::Find(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

// Setting a trigger again before the next Update has no further effect.
void Animator::SetTrigger(const std::string& trigger) {
    if (std::find(pending_.begin(), pending_.end(), trigger) == pending_.end()) pending_.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), trigger), pending_.end());
}

void Animator::Play(const std::string& state) {
    if (Find(state)) Enter(state);
}

namespace {

template <class V>
void Put(std::vector<std::pair<std::string, V>>& params, const std::string& name, V value) {
    for (auto& [n, v] : params)
        if (n == name) {
            v = value;
            return;
        }
    params.emplace_back(name, value);
}

template <class V>
V Get(const std::vector<std::pair<std::string, V>>& params, const std::string& name) {
    for (const auto& [n, v] : params)
        if (n == name) return v;
    // A parameter that was never set reads as false or 0.
    return V{};
}

} // namespace

void Animator::SetBool(const std::string& name, bool value) { Put(bools_, name, value); }
bool Animator::GetBool(const std::string& name) const { return Get(bools_, name); }
void Animator::SetInteger(const std::string& name, int value) { Put(integers_, name, value); }
int Animator::GetInteger(const std::string& name) const { return Get(integers_, name); }

const std::string& Animator::currentStateName() const { return current_; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    const State* s = Find(current_);
    // Without a duration the state counts as finished, 1. The value is not clamped: a state of 1
    // second without a follow-up reads 1.5 after 1.5 seconds.
    float n = s && s->duration > 0 ? time_ / s->duration : 1;
    return {current_, n};
}

void Animator::Enter(const std::string& name) {
    Handle<Animator> self(this);
    // Copied, because an exit listener may change current_ while the name is being passed around.
    std::string old = current_;
    if (!old.empty()) onStateExit.Invoke(old);
    if (!self) return;
    current_ = name;
    time_ = 0;
    onStateEnter.Invoke(name);
    // Samples whatever is current now, which is another state if an enter listener switched again.
    if (self) Sample();
}

void Animator::Sample() {
    const State* s = Find(current_);
    if (!s || !s->sample) return;
    s->sample(s->duration > 0 ? std::min(1.0f, time_ / s->duration) : 1.0f);
}

void Animator::OnEnable() {
    pending_.clear();
    if (!states_.empty()) {
        current_ = states_.front().name;
        time_ = 0;
        Sample();
    }
}

void Animator::Update() {
    Handle<Animator> self(this);
    // Triggers first, in the order they were set.
    auto pending = std::move(pending_);
    // A moved-from vector has no guaranteed content. Triggers set by listeners during the loop
    // land in this emptied list and wait for the next Update.
    pending_.clear();
    bool entered = false;
    // A trigger leads to its target from whichever state is current. With two pending, both
    // targets are entered in turn and the later one stays.
    for (auto& trig : pending)
        for (auto& [name, to] : triggers_)
            if (name == trig && Find(to)) {
                Enter(to);
                if (!self) return;
                entered = true;
                break;
            }
    if (entered) return;  // a new state starts counting with the next frame
    const State* s = Find(current_);
    if (!s) return;
    time_ += Time::deltaTime;
    Sample();
    if (!self) return;
    // Checked after sampling, so the state gets its final 1 before it is left. Time beyond the end
    // is dropped: leaving a 0.3 second state at 0.32 starts the next at 0.
    if (s->duration > 0 && time_ >= s->duration && !s->next.empty() && Find(s->next)) Enter(s->next);
}

Animator* Animator::AddScreenAnimation(GameObject* go, float seconds, float slide) {
    auto* group = go->GetComponent<CanvasGroup>();
    if (!group) group = go->AddComponent<CanvasGroup>();
    Handle<CanvasGroup> g(group);
    Handle<RectTransform> rt(RectOf(go));
    // The slide is applied as a change of offset, so that code placing the screen keeps its place.
    auto applied = std::make_shared<float>(0.0f);
    auto look = [g, rt, applied, slide](float alpha, float down) {
        if (g) g->alpha = alpha;
        if (rt) {
            // With a slide of 100, down = 1 moves y by -100; a later down = 0.25 moves it by 100 -
            // 25 = +75, leaving it 25 below its place.
            rt->anchoredPosition.y += (*applied - down * slide);
            *applied = down * slide;
        }
    };
    auto* anim = go->AddComponent<Animator>();
    // Start, Idle and IdleOutro have no duration, so they hold until a trigger or Play; Intro and
    // Outro run on into their resting states by themselves.
    anim->AddState({"Start", 0, "", [look](float) { look(0, 1); }});
    anim->AddState({"Intro", seconds, "Idle", [look](float t) { look(t, 1 - t); }});
    anim->AddState({"Idle", 0, "", [look](float) { look(1, 0); }});
    anim->AddState({"Outro", seconds, "IdleOutro", [look](float t) { look(1 - t, t); }});
    anim->AddState({"IdleOutro", 0, "", [look](float) { look(0, 1); }});
    anim->AddTrigger("Intro", "Intro");
    anim->AddTrigger("Outro", "Outro");
    return anim;
}

} // namespace engine
