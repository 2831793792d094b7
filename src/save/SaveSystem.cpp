#include "save/SaveSystem.h"

#include "core/DeferredDispatcher.h"
#include "core/StandInCalls.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "state/GameData.h"

void SaveSystem::Init() {
    bound_ = true;
    TW_STAND_IN("SaveSystem.Init");
}

void SaveSystem::Save(const std::string& path, bool isClosing) {
    if (!bound_) return;
    TW_STAND_IN("SaveSystem.Save", isClosing ? path + ", closing" : path);
}

void SaveSystem::Load() {
    if (!bound_) return;
    TW_STAND_IN("SaveSystem.Load");
    ThreadController::QueueThread(
        [] {
            // No save file can exist yet: a new player's load applies nothing and only marks success.
            engine::MainThreadQueue::Enqueue([] {
                GameData::isLoading = false;
                GameData::loadSucceeded = true;
                LoadCompleted();
            });
        },
        [](const std::string& error) {
            // The game goes on, but nothing is saved over the files that could not be read.
            engine::Debug::LogError("SaveSystem: the load failed: " + error);
            GameData::isLoading = false;
            GameData::loadSucceeded = false;
            LoadCompleted();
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
