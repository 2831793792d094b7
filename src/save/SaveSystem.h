#pragma once
// The save hub: the rest of the game saves, loads and resets only through here. Init binds its
// events to the device's file saver (MobileSaveSystem); without a subscriber each request does
// nothing. The hub also owns the destructive game reset. Main thread, except LoadCompleted,
// which any thread may call: it raises its event on the main thread, in a later frame.
#include <string>

#include "engine/Delegate.h"

class SaveSystem {
public:
    static inline engine::Event<const std::string&, bool> SaveEvent{};  // (folder, closing)
    static inline engine::Event<> LoadEvent{};
    // Raised on the main thread after every completed local load (also when no save file exists).
    static inline engine::Event<> LoadCompletedEvent{};
    static inline engine::Event<> ResetGameEvent{};

    // Binds the three saver operations; called once before the first load.
    static void Init();
    // isClosing: pausing or quitting (old files are not pruned then).
    static void Save(const std::string& path, bool isClosing);
    static void Load();
    // Queues the raising of LoadCompletedEvent on the main-thread queue when it has subscribers.
    static void LoadCompleted();
    // Deletes the local save files.
    static void ResetGame();
    // Wipes the player's progress and restarts the game in place; any failure on the way quits
    // the program (after reporting it), so the next launch starts from the files that remain.
    static void DestructiveGameReset(bool skipTutorial);

    static bool IsBound() { return SaveEvent.HasSubscribers(); }
    static void ResetForTests();
};
