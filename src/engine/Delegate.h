#pragma once
// Callbacks with identity. A Delegate binds an object and a member function (or a free function,
// or a callable with an explicit key) and compares equal by that pair, so that "no callback twice"
// and "remove the last occurrence" work as the game expects. Event is a subscriber list of them;
// subscribing and unsubscribing are safe from any thread (copy-on-write), raising calls a snapshot.
//
// A delegate bound to a scene object (anything with an AliveToken) keeps the object's liveness
// token: once the object is destroyed the delegate is dead, an Event skips it when raised and drops
// it at its next add or remove. So a subscriber that forgets to unsubscribe is never called after
// its destruction.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Liveness.h"

namespace engine {

namespace detail {
template <class T>
LivenessToken TokenOf(const T* object) {
    if constexpr (requires { object->AliveToken(); }) {
        return object ? object->AliveToken() : nullptr;
    } else {
        return nullptr;
    }
}
} // namespace detail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // Free function.
    Delegate(R (*fn)(Args...)) : target_(reinterpret_cast<const void*>(fn)), method_(), call_(fn) {}  // NOLINT

    // Member function bound to an object.
    template <class T>
    Delegate(T* object, R (T::*method)(Args...))
        : target_(object), method_(MethodKey(method)), alive_(detail::TokenOf(object)),
          call_([object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); }) {}

    template <class T>
    Delegate(const T* object, R (T::*method)(Args...) const)
        : target_(object), method_(MethodKey(method)), alive_(detail::TokenOf(object)),
          call_([object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); }) {}

    // Any callable, identified by an explicit (owner, key) pair chosen by the caller; it dies with
    // an owner that is a scene object.
    template <class O>
    static Delegate Keyed(const O* owner, uintptr_t key, std::function<R(Args...)> fn) {
        Delegate d;
        d.target_ = owner;
        d.alive_ = detail::TokenOf(owner);
        d.method_ = {key, 0};
        d.call_ = std::move(fn);
        return d;
    }

    // A one-shot callable without identity: equal to nothing but itself (by copy).
    static Delegate Anonymous(std::function<R(Args...)> fn) {
        static std::atomic<uintptr_t> counter{1};
        Delegate d;
        d.target_ = &counter;
        d.method_ = {counter.fetch_add(1), 1};
        d.call_ = std::move(fn);
        return d;
    }

    R operator()(Args... args) const { return call_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(call_); }

    bool operator==(const Delegate& o) const { return target_ == o.target_ && method_ == o.method_; }
    const void* Target() const { return target_; }
    // False once the scene object it is bound to has been destroyed; unbound delegates never die.
    bool IsLive() const { return !alive_ || engine::IsLive(alive_); }

private:
    template <class M>
    static std::pair<uintptr_t, uintptr_t> MethodKey(M method) {
        // Member-function pointers have no order or hash; their bytes identify them.
        static_assert(sizeof(M) <= 2 * sizeof(uintptr_t));
        uintptr_t words[2] = {0, 0};
        std::memcpy(words, &method, sizeof(M));
        return {words[0], words[1]};
    }

    const void* target_ = nullptr;
    std::pair<uintptr_t, uintptr_t> method_{0, 0};
    LivenessToken alive_;
    std::function<R(Args...)> call_;
};

// Drops the handlers whose target has died; the removal step of every registry of delegates.
template <class D>
void DropDead(std::vector<D>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const D& d) { return !d.IsLive(); }), list.end());
}

template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    Event() : list_(std::make_shared<const std::vector<Handler>>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Appends; the same handler may be added more than once and is then called once per
    // subscription, which is why subscribers that may subscribe again remove themselves first.
    void Add(const Handler& h) {
        std::lock_guard lock(mutex_);
        auto next = LiveCopy();
        next->push_back(h);
        list_ = std::move(next);
    }
    // Adds only when an equal handler is not subscribed already.
    bool AddUnique(const Handler& h) {
        std::lock_guard lock(mutex_);
        auto next = LiveCopy();
        if (std::find(next->begin(), next->end(), h) != next->end()) {
            list_ = std::move(next);
            return false;
        }
        next->push_back(h);
        list_ = std::move(next);
        return true;
    }
    // Removes the last occurrence of an equal live handler.
    bool Remove(const Handler& h) {
        std::lock_guard lock(mutex_);
        auto next = LiveCopy();
        auto it = std::find(next->rbegin(), next->rend(), h);
        const bool found = it != next->rend();
        if (found) next->erase(std::next(it).base());
        list_ = std::move(next);
        return found;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        list_ = std::make_shared<const std::vector<Handler>>();
    }
    Event& operator+=(const Handler& h) {
        Add(h);
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }

    // Live handlers only: a destroyed subscriber counts for nothing.
    bool HasSubscribers() const { return Count() > 0; }
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return static_cast<size_t>(std::count_if(list_->begin(), list_->end(), [](const Handler& x) { return x.IsLive(); }));
    }
    bool Contains(const Handler& h) const {
        std::lock_guard lock(mutex_);
        return std::any_of(list_->begin(), list_->end(), [&h](const Handler& x) { return x == h && x.IsLive(); });
    }

    // Calls the live handlers subscribed at the moment of the call, in subscription order; one
    // destroyed by an earlier handler of the same raise is skipped.
    void Invoke(Args... args) const {
        std::shared_ptr<const std::vector<Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = list_;
        }
        for (const auto& h : *snapshot)
            if (h.IsLive()) h(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::shared_ptr<std::vector<Handler>> LiveCopy() const {
        auto next = std::make_shared<std::vector<Handler>>(*list_);
        DropDead(*next);
        return next;
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const std::vector<Handler>> list_;
};

using Action = Delegate<void()>;

} // namespace engine
