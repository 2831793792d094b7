#pragma once
// Silences the template's wiring of a scene event: its persistent listeners stay but are no longer
// called; listeners that code added keep running.
#include "engine/SceneEvent.h"

class EditorEventUtility {
public:
    template <class... Args>
    static void RemoveAllPersistentListeners(engine::SceneEvent<Args...>& eventToRemoveListenersOn) {
        for (int i = 0; i < eventToRemoveListenersOn.GetPersistentEventCount(); ++i)
            eventToRemoveListenersOn.SetPersistentListenerState(i, engine::CallState::Off);
    }
};
