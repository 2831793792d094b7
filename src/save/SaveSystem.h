#pragma once
// The save hub: the rest of the game saves, loads and resets only through here. Init binds its
// events to the device's file saver (MobileSaveSystem); without a subscriber each request does
// nothing. The hub also owns the destructive game reset. Main thread, except LoadCompleted,
// which any thread may call: it raises its event on the main thread, in a later frame.
#include <functional>
#include <string>

#include "engine/Delegate.h"

class SaveSystem {
public:
    // How one save request ended, told on the main thread: the file written, or why not (a
    // refusal before any load has succeeded, a failed write, no saver bound).
    struct SaveOutcome {
        bool written = false;
        std::string error;
    };
    using SaveDone = std::function<void(const SaveOutcome&)>;

    static inline engine::Event<const std::string&, bool, const SaveDone&> SaveEvent{};  // (folder, closing, done)
    static inline engine::Event<> LoadEvent{};
    // Raised on the main thread after every completed local load (also when no save file exists).
    static inline engine::Event<> LoadCompletedEvent{};
    static inline engine::Event<> ResetGameEvent{};
    // (title, message, force) of a message the save files have for the player (a damaged save, a
    // save from the future, saves set aside), raised on the main thread; the screens show it.
    static inline engine::Event<const std::string&, const std::string&, bool> MessageEvent{};

    // Binds the three saver operations; called once before the first load.
    static void Init();
    // isClosing: pausing or quitting (old files are not pruned then). `done`, when given, hears
    // once how the local write ended; it says nothing of the cloud copy.
    static void Save(const std::string& path, bool isClosing, SaveDone done = {});
    // A save into the app's data folder now, when a game is bound: for what the outside world
    // hands over once (a spent gift, reported credits, a subscriber's drip), which a kill before
    // the next periodic save would lose for good.
    static void SaveNow();
    static void Load();
    // Queues the raising of LoadCompletedEvent on the main-thread queue when it has subscribers.
    static void LoadCompleted();
    // Deletes the local save files.
    static void ResetGame();
    // Wipes the player's progress and restarts the game in place; any failure on the way quits
    // the program (after reporting it), so the next launch starts from the files that remain.
    // Defined by the game's core (core/SaveSystemReset.cpp): the restart drives the screens, the
    // fade and the tutorials.
    static void DestructiveGameReset(bool skipTutorial);

    // ---- Whether saving works ----
    // The state of the local writes as their results come back on the main thread: failing from
    // a failed write until one goes through again. `reasonTerm` says why in the player's words
    // (a term of the term tables), `detail` in the system's, for the log.
    struct WriteStatus {
        bool failing = false;
        std::string reasonTerm;
        std::string detail;
    };
    static const WriteStatus& CurrentWriteStatus();
    // Raised on the main thread when a write fails after one went through, or goes through after
    // one failed (the HUD's warning follows it).
    static inline engine::Event<> WriteStatusChanged{};
    static void SetWriteStatus(WriteStatus status);
    // The failure of the last write that ran, empty when it went through or none ran; any thread.
    // Read at quit once every worker has been joined, when no result reaches the main thread.
    static std::string LastWriteFailure();
    static void NoteLastWrite(const std::string& failure);
    // The window's close guard (Init installs it): while writes fail, closing first saves once
    // more and quits when that goes through; else it asks the player, who may quit anyway or
    // play on. A close while the question shows quits.
    static bool ConfirmClose();
    // Raised when that last try failed too: the HUD asks the player, who quits anyway
    // (engine::Application::Quit) or plays on (KeepPlaying). With nobody to ask the game quits.
    static inline engine::Event<> UnsavedCloseAsked{};
    static void KeepPlaying();

    static bool IsBound() { return SaveEvent.HasSubscribers(); }
    static void ResetForTests();
};
