#include "save/SaveSystem.h"

#include "engine/MainThreadQueue.h"
#include "save/MobileSaveSystem.h"

void SaveSystem::Init() {
    SaveEvent.Remove(&MobileSaveSystem::Save);
    SaveEvent += &MobileSaveSystem::Save;
    LoadEvent.Remove(&MobileSaveSystem::Load);
    LoadEvent += &MobileSaveSystem::Load;
    ResetGameEvent.Remove(&MobileSaveSystem::ResetGame);
    ResetGameEvent += &MobileSaveSystem::ResetGame;
}

void SaveSystem::Save(const std::string& path, bool isClosing, SaveDone done) {
    if (SaveEvent.HasSubscribers()) SaveEvent.Invoke(path, isClosing, done);
    else if (done) done({false, "no save system is bound"});
}

void SaveSystem::Load() {
    if (LoadEvent.HasSubscribers()) LoadEvent.Invoke();
}

void SaveSystem::LoadCompleted() {
    if (!LoadCompletedEvent.HasSubscribers()) return;
    engine::MainThreadQueue::Enqueue([] { LoadCompletedEvent.Invoke(); });
}

void SaveSystem::ResetGame() {
    if (ResetGameEvent.HasSubscribers()) ResetGameEvent.Invoke();
}

void SaveSystem::ResetForTests() {
    SaveEvent.Clear();
    LoadEvent.Clear();
    LoadCompletedEvent.Clear();
    ResetGameEvent.Clear();
    MessageEvent.Clear();
}
