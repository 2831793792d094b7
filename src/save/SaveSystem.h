#pragma once
// The save hub. Until the file saver exists there are no save files to read: a load finds none,
// so it only marks the load as succeeded, and a save request is noted and writes nothing.
#include <atomic>
#include <string>

#include "engine/Delegate.h"

class SaveSystem {
public:
    // Raised on the main thread after every completed local load (also when no save file exists).
    static inline engine::Event<> LoadCompletedEvent{};

    // Binds the hub to the device's saver; before that, Save and Load do nothing.
    static void Init();
    static void Save(const std::string& path, bool isClosing);
    // The reading runs on a worker thread; the completion arrives on the main thread in a later frame.
    static void Load();
    // Queues the raising of LoadCompletedEvent on the main-thread queue when it has subscribers.
    static void LoadCompleted();

    static bool IsBound() { return bound_; }
    static void ResetForTests();

private:
    static inline std::atomic<bool> bound_{false};
};
