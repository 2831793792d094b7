#pragma once
// The static slot of a scene service of which one lives at a time. The slot holds a Handle, so a
// destroyed holder reads as empty however it went (no OnDestroy bookkeeping can be forgotten),
// and the service of the next scene can claim it. Two rules, as each service needs:
//   ClaimFirst  the first to wake keeps the slot while it lives; a later copy is refused and its
//               caller removes it
//   ClaimLast   the newest copy takes the slot from any earlier one
// Main thread only.
#include "engine/Object.h"

namespace engine {

template <class T>
class SingleInstance {
public:
    bool ClaimFirst(T* self) {
        if (T* held = holder_.get(); held && held != self) return false;
        holder_ = self;
        return true;
    }
    void ClaimLast(T* self) { holder_ = self; }
    // Empties the slot when `self` holds it (a holder that gives the slot up before it dies).
    void Release(const T* self) {
        if (holder_.get() == self) holder_.reset();
    }
    void Reset() { holder_.reset(); }

    T* get() const { return holder_.get(); }
    T* operator->() const { return holder_.get(); }
    explicit operator bool() const { return holder_.get() != nullptr; }
    bool operator==(const T* p) const { return holder_.get() == p; }

private:
    Handle<T> holder_;
};

} // namespace engine
