#pragma once
// Cooperative routines as C++20 coroutines. A function returning Routine may co_await:
//   WaitForSeconds{s}          scaled game seconds (frozen while the time scale is 0)
//   WaitForSecondsRealtime{s}  real seconds
//   NextFrame{}                the next frame
//   WaitForEndOfFrame{}        the end of this frame (after drawing)
//   WaitUntil{pred}            the first frame step at which pred() is true
//   another Routine            runs it on the same host and continues when it has finished
//   RoutineRef{id}             a routine started elsewhere, until it has finished
// Routines are started on a host component (Component::StartCoroutine) and stop with it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;          // clock value for the seconds waits
    int32_t frame = 0;         // frame in which the wait began
    int phase = 0;             // scheduler pass counter at suspension
    uint64_t routine = 0;      // awaited routine
    std::function<bool()> predicate;
};

struct WaitForSeconds { float seconds; };
struct WaitForSecondsRealtime { float seconds; };
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil { std::function<bool()> predicate; };
struct RoutineRef { uint64_t id; };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitState wait;
        Component* host = nullptr;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(const WaitUntil& w);
        Awaiter await_transform(RoutineRef r);
        Awaiter await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

class RoutineScheduler {
public:
    // Starts a routine on a host; runs its first step now. Returns its id (0 when it could not
    // start: no routine, or a dead or inactive host).
    static uint64_t Start(Component* host, Routine routine);
    static void Stop(uint64_t id);
    static void StopHost(Component* host);
    static bool IsRunning(uint64_t id);
    static size_t RunningCount();

    // Frame loop passes.
    static void RunFramePass();     // after Update: next-frame, seconds, until and routine waits
    static void RunEndOfFramePass();
    static void Reset();
};

} // namespace engine
