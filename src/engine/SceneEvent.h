#pragma once
// An event wired the way a scene editor wires it: persistent listeners that a template sets up
// (each a target object, the name of what it calls, and a call state that can switch it off),
// followed by run-time listeners that code adds and removes. Templates built in code add their
// wiring as persistent listeners, so code that silences "the template's listeners" finds them.
// A persistent listener whose target has been destroyed is skipped; run-time listeners are weak
// delegates (see Delegate.h). Main thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Liveness.h"

namespace engine {

enum class CallState { Off, EditorAndRuntime, RuntimeOnly };

template <class... Args>
class SceneEvent {
public:
    using Listener = Delegate<void(Args...)>;

    // target may be nullptr, or no scene object, for a call that never dies.
    template <class T>
    void AddPersistentListener(T* target, std::string methodName, std::function<void(Args...)> call) {
        persistent_.push_back({detail::TokenOf(target), std::move(methodName), std::move(call), CallState::RuntimeOnly});
    }
    template <class T>
    void AddPersistentListener(T* target, void (T::*method)(Args...), std::string methodName) {
        AddPersistentListener(target, std::move(methodName),
                              [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
    }

    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    const std::string& GetPersistentMethodName(int index) const { return persistent_.at(Index(index)).method; }
    CallState GetPersistentListenerState(int index) const { return persistent_.at(Index(index)).state; }
    void SetPersistentListenerState(int index, CallState state) { persistent_.at(Index(index)).state = state; }

    void AddListener(const Listener& listener) { runtime_.Add(listener); }
    void RemoveListener(const Listener& listener) { runtime_.Remove(listener); }
    // The run-time listeners only: the template's wiring stays.
    void RemoveAllListeners() { runtime_.Clear(); }
    size_t RuntimeListenerCount() const { return runtime_.Count(); }

    // The persistent listeners that are on, in order, then the run-time ones.
    void Invoke(Args... args) const {
        for (size_t i = 0; i < persistent_.size(); ++i) {
            const Persistent& p = persistent_[i];
            if (p.state == CallState::Off || (p.alive && !IsLive(p.alive))) continue;
            // A copy: the call may add listeners to this very event.
            auto call = p.call;
            call(args...);
        }
        runtime_.Invoke(args...);
    }

private:
    struct Persistent {
        LivenessToken alive;  // empty for a call bound to no scene object
        std::string method;
        std::function<void(Args...)> call;
        CallState state;
    };
    static size_t Index(int i) { return static_cast<size_t>(i); }

    std::vector<Persistent> persistent_;
    Event<Args...> runtime_;
};

} // namespace engine
