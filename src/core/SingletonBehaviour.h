#pragma once
// The base of scene controllers of which exactly one may exist, reached through a static
// instance() that creates the controller on first use when the scene has none.
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ResetList.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "engine/TypeName.h"

namespace M8 {

enum class InstanceState { Uninitialized = 0, Initialized = 1, Destroyed = 2 };

template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static T* instance() {
        if (mInstanceState == InstanceState::Uninitialized) Instantiate();
        return mInstance.get();
    }

    static void Reinstantiate() {
        if (mInstance) engine::Object::DestroyImmediate(mInstance->gameObject());
        mInstanceState = InstanceState::Uninitialized;
        Instantiate();
    }

    static InstanceState State() { return mInstanceState; }
    static void ResetForTests() {
        mInstance.Reset();
        mInstanceState = InstanceState::Uninitialized;
    }

    void Awake() override {
        if (mInstanceState == InstanceState::Initialized) {
            // Found and registered by Instantiate before its own waking step: nothing to do.
            if (mInstance.get() == this) return;
            engine::Object::DestroyImmediate(gameObject());
            return;
        }
        mInstanceState = InstanceState::Initialized;
        mInstance.ClaimLast(static_cast<T*>(this));
        AddResetHook();
        OnInstanceInit();
        if (IsAlive()) DontDestroyOnLoad(gameObject());
    }

    void OnDestroy() override {
        if (mInstance.get() != this) return;
        OnInstanceDeinit();
        mInstance.Reset();
        mInstanceState = InstanceState::Destroyed;
    }

protected:
    virtual void OnInstanceInit() { StartCoroutine(PostInit()); }
    virtual void OnPostInstanceInit() {}
    virtual void OnInstanceDeinit() {}

private:
    engine::Routine PostInit() {
        co_await engine::WaitForEndOfFrame{};
        OnPostInstanceInit();
    }

    static void Instantiate() {
        auto found = engine::Object::FindObjectsOfType<T>();
        if (found.empty()) {
            // The new component's waking step registers it.
            auto* go = engine::GameObject::Create(engine::TypeName<T>());
            go->template AddComponent<T>();
            return;
        }
        mInstance.ClaimLast(found.front());
        AddResetHook();
        if (found.size() > 1) {
            engine::Debug::LogWarning("There is more than one instance of Singleton of type \"" + engine::TypeName<T>() +
                                      "\". Keeping the first. Destroying the others.");
            for (size_t i = 1; i < found.size(); ++i) engine::Object::DestroyImmediate(found[i]->gameObject());
        }
        if (mInstanceState == InstanceState::Uninitialized) {
            mInstanceState = InstanceState::Initialized;
            static_cast<SingletonBehaviour*>(mInstance.get())->OnInstanceInit();
        }
    }

    // The slot and its state are class-level: the reset list puts them back once they were used.
    static void AddResetHook() { engine::ResetList::Add("SingletonBehaviour<" + engine::TypeName<T>() + ">", &ResetForTests); }

    static inline engine::SingleInstance<T> mInstance;
    static inline InstanceState mInstanceState = InstanceState::Uninitialized;
};

} // namespace M8
