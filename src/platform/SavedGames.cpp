/*
 * Stands in for the saved-game service when none is installed: every request with a callback gets
 * its failure or empty answer through the main-thread queue, and the list is empty.
 */
#include "platform/SavedGames.h"

#include "engine/MainThreadQueue.h"

namespace platform {

namespace {

// The arguments are taken by value and copied into the task, because it runs after the caller's
// temporaries are gone. An empty callback is accepted and skipped.
template <class Callback, class... Args>
void LaterSavedGames(Callback onDone, Args... args) {
    engine::MainThreadQueue::Enqueue([onDone, args...] {
        if (onDone) onDone(args...);
    });
}

class NoSavedGames final : public SavedGames {
public:
    void ShowSelectUI(const std::string&, int, bool, bool, std::function<void(SelectStatus, const SavedGame&)> onDone) override {
        LaterSavedGames(onDone, SelectStatus::Failed, SavedGame{});
    }
    void Open(const std::string&, ConflictResolution, std::function<void(std::optional<SavedGame>)> onDone) override {
        LaterSavedGames(onDone, std::optional<SavedGame>{});
    }
    void Read(const SavedGame&, std::function<void(std::optional<std::string>)> onDone) override {
        LaterSavedGames(onDone, std::optional<std::string>{});
    }
    void Write(const SavedGame&, const std::string&, std::function<void(bool)> onDone) override { LaterSavedGames(onDone, false); }
    std::vector<SavedGame> List() const override { return {}; }
};

} // namespace

SavedGames& SavedGames::Offline() {
    static NoSavedGames offline;
    return offline;
}

} // namespace platform
