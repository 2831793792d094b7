#include "save/SaveSystem.h"

#include "core/DeferredDispatcher.h"
#include "core/StandInCalls.h"
#include "engine/MainThreadQueue.h"
#include "state/GameData.h"

void SaveSystem::Init() {
    bound_ = true;
    StandInCalls::Record("SaveSystem.Init");
}

void SaveSystem::Save(const std::string& path, bool isClosing) {
    if (!bound_) return;
    StandInCalls::Record(std::string("SaveSystem.Save(") + path + (isClosing ? ", closing)" : ")"));
}

void SaveSystem::Load() {
    if (!bound_) return;
    StandInCalls::Record("SaveSystem.Load");
    ThreadController::QueueThread([] {
        // No save file can exist yet: a new player's load applies nothing and only marks success.
        engine::MainThreadQueue::Enqueue([] {
            GameData::isLoading = false;
            GameData::loadSucceeded = true;
            LoadCompleted();
        });
    });
}

void SaveSystem::LoadCompleted() {
    if (!LoadCompletedEvent.HasSubscribers()) return;
    engine::MainThreadQueue::Enqueue([] { LoadCompletedEvent.Invoke(); });
}

void SaveSystem::ResetForTests() {
    bound_ = false;
    LoadCompletedEvent.Clear();
}
