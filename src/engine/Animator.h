#pragma once
// A stand-in for the engine's animation state machine: named states with durations, triggers
// that jump to a state from any state, a follow-on state when a state's time runs out, and hooks
// on entering and leaving a state. A state may drive properties through a sampler that gets the
// state's normalised time (0..1) every frame.
//
// Triggers set in a frame are taken at the animator's next update, in the order they were set
// (each enters its state in turn); becoming active again restarts the machine in its first state,
// as the engine's animator does.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
public:
    struct State {
        std::string name;
        float duration = 0;    // 0: stays until a trigger
        std::string next;      // entered when the duration has passed ("" stays)
        std::function<void(float normalizedTime)> sample;
    };

    // The first state added is the one the machine starts in.
    void AddState(State state);
    void AddTrigger(std::string trigger, std::string toState);
    bool HasState(std::string_view name) const;

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    // Jumps to a state at once (enter and exit hooks run).
    void Play(const std::string& state);
    // Bool parameters the animation data reads; false until set.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Integer parameters the same way; 0 until set.
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    const std::string& currentStateName() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    Event<const std::string&> onStateEnter;
    Event<const std::string&> onStateExit;

    // The default look of a screen: "Intro" fades it in while it slides up into place, "Outro"
    // fades it out while it slides down, ending in "IdleOutro". It drives the object's canvas
    // group (added when missing) and nudges its anchored position by the slide.
    static Animator* AddScreenAnimation(GameObject* go, float seconds = 0.25f, float slide = 40);

    void OnEnable() override;
    void Update() override;

private:
    const State* Find(std::string_view name) const;
    void Enter(const std::string& name);
    void Sample();

    std::vector<State> states_;
    std::vector<std::pair<std::string, std::string>> triggers_;
    std::vector<std::string> pending_;
    std::vector<std::pair<std::string, bool>> bools_;
    std::vector<std::pair<std::string, int>> integers_;
    std::string current_;
    float time_ = 0;
};

} // namespace engine
