#pragma once
// The liveness flag every scene object carries: true until the object is destroyed. Weak
// references (Handle, member-bound Delegates, routines) keep the flag, never the object, so they
// can tell a dead target from a live one long after its memory is gone. Written on the main
// thread only; readable from any thread (subscribing from a worker prunes dead handlers).
#include <atomic>
#include <memory>

namespace engine {

using LivenessToken = std::shared_ptr<std::atomic<bool>>;

inline bool IsLive(const LivenessToken& token) { return token && token->load(std::memory_order_acquire); }

} // namespace engine
