#pragma once
// The engine-internal registry behind the object model; the frame loop drives it. Game code uses
// Object.h, not this.
#include <cstdint>
#include <string>

namespace engine {

class Component;
class GameObject;

class World {
public:
    static constexpr int PersistentScene = -1;

    static int ActiveScene();
    static void SetActiveScene(int handle);
    // Destroys at once every root object that belongs to the given scene.
    static void UnloadScene(int handle);

    // Frame phases.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void ProcessDestroyQueue();  // end of frame: deferred destroys, then frees memory

    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();

    static size_t LiveObjectCount();
    // Destroys everything, frees all memory and resets ids and scenes.
    static void Reset();

    // Object model internals.
    static void Register(GameObject* go);
    static void AdoptRoot(GameObject* go);
    static void ComponentAdded(Component* c);
    static void ActivationChanged(GameObject* go, bool wasActive);
    static void ComponentEnabledChanged(Component* c);
    static void DestroyNow(class Object* obj);
    static void DestroyLater(class Object* obj, double delaySeconds);
    static void MarkPersistent(GameObject* root);

private:
    // The component's OnEnable is about to run, or its OnDisable: the frame lists follow.
    static void MarkEnabled(Component* c);
    static void MarkDisabled(Component* c);
    static void JoinFrameLists(Component* c);
    static void Unlist(Component* c);
    // Wakes and enables (or disables) g and what lies below it after an activation change;
    // knownActive: g was just found active in the hierarchy.
    static void ActivationWalk(GameObject* g, bool nowActive, bool knownActive);
};

} // namespace engine
