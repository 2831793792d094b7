#pragma once
// A call of a component's own function after game seconds. It is held by the tween service, bound
// to the component's object: it keeps counting while that object is inactive, and is dropped
// without a call once the object or the component is gone. The id cancels it.
#include "engine/Object.h"
#include "engine/Tween.h"

namespace DelayedCall {

template <class T>
int After(T* component, float seconds, void (T::*method)()) {
    engine::Handle<T> self(component);
    return engine::Tween::Value(component->gameObject(), 0.0f, 1.0f, seconds)
        .setOnComplete([self, method] {
            if (T* c = self.get()) (c->*method)();
        })
        .id();
}

} // namespace DelayedCall
