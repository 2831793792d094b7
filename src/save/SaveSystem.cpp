/*
 * Passes save, load and reset requests to whoever subscribed to the hub's events, and keeps two
 * records of how writes end. The write status belongs to the main thread and drives the warning
 * and the close guard; the last failure text sits behind a mutex so that workers can note it. The
 * close guard is a small state machine: a close during failing writes starts one more save, whose
 * result either quits or puts the question to the player.
 */
#include "save/SaveSystem.h"

#include <mutex>

#include "engine/Application.h"
#include "engine/MainThreadQueue.h"
#include "save/MobileSaveSystem.h"

void SaveSystem::Init() {
    // Each handler is removed before it is added, so a repeated Init leaves one binding; two would
    // write two files per save.
    SaveEvent.Remove(&MobileSaveSystem::Save);
    SaveEvent += &MobileSaveSystem::Save;
    LoadEvent.Remove(&MobileSaveSystem::Load);
    LoadEvent += &MobileSaveSystem::Load;
    ResetGameEvent.Remove(&MobileSaveSystem::ResetGame);
    ResetGameEvent += &MobileSaveSystem::ResetGame;
    engine::Application::SetCloseGuard(&ConfirmClose);
}

void SaveSystem::Save(const std::string& path, bool isClosing, SaveDone done) {
    if (SaveEvent.HasSubscribers()) SaveEvent.Invoke(path, isClosing, done);
    else if (done) done({false, "no save system is bound"});
}

void SaveSystem::SaveNow() {
    if (IsBound()) Save(engine::Application::PersistentDataPath(), false);
}

void SaveSystem::Load() {
    if (LoadEvent.HasSubscribers()) LoadEvent.Invoke();
}

void SaveSystem::LoadCompleted() {
    // Subscribers are checked now, but the event reaches those bound when the queue runs.
    if (!LoadCompletedEvent.HasSubscribers()) return;
    engine::MainThreadQueue::Enqueue([] { LoadCompletedEvent.Invoke(); });
}

void SaveSystem::ResetGame() {
    if (ResetGameEvent.HasSubscribers()) ResetGameEvent.Invoke();
}

// ---- Whether saving works ----

namespace {

SaveSystem::WriteStatus& Status() {
    static SaveSystem::WriteStatus status;
    return status;
}

struct LastWrite {
    std::mutex mutex;
    std::string failure;
};
LastWrite& Last() {
    static LastWrite last;
    return last;
}

} // namespace

const SaveSystem::WriteStatus& SaveSystem::CurrentWriteStatus() { return Status(); }

void SaveSystem::SetWriteStatus(WriteStatus status) {
    WriteStatus& now = Status();
    // Compared before the move below empties `status`. A new `detail` alone is stored without
    // raising the event.
    const bool changed = now.failing != status.failing || now.reasonTerm != status.reasonTerm;
    now = std::move(status);
    if (changed) WriteStatusChanged.Invoke();
}

std::string SaveSystem::LastWriteFailure() {
    std::lock_guard lock(Last().mutex);
    return Last().failure;
}

void SaveSystem::NoteLastWrite(const std::string& failure) {
    std::lock_guard lock(Last().mutex);
    Last().failure = failure;
}

namespace {
enum class Closing { No, Retrying, Asking };
Closing g_closing = Closing::No;
} // namespace

bool SaveSystem::ConfirmClose() {
    if (!CurrentWriteStatus().failing) return true;
    if (g_closing == Closing::Asking) return true;  // asked, and closed again: the player means it
    if (g_closing == Closing::Retrying) return false;  // the same close, told twice by the window
    // Set before Save, which may call back at once (with no saver bound it does); setting it
    // afterwards would overwrite the callback's No or Asking and block later closes.
    g_closing = Closing::Retrying;
    Save(engine::Application::PersistentDataPath(), true, [](const SaveOutcome& outcome) {
        if (outcome.written || !UnsavedCloseAsked.HasSubscribers()) {
            g_closing = Closing::No;
            engine::Application::Quit();
            return;
        }
        g_closing = Closing::Asking;
        UnsavedCloseAsked.Invoke();
    });
    return false;
}

void SaveSystem::KeepPlaying() { g_closing = Closing::No; }

void SaveSystem::ResetForTests() {
    g_closing = Closing::No;
    UnsavedCloseAsked.Clear();
    // Assigned directly rather than through SetWriteStatus, so no subscriber hears of the reset.
    Status() = {};
    NoteLastWrite("");
    WriteStatusChanged.Clear();
    SaveEvent.Clear();
    LoadEvent.Clear();
    LoadCompletedEvent.Clear();
    ResetGameEvent.Clear();
    MessageEvent.Clear();
}
