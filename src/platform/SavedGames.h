#pragma once
// The platform's saved games: named snapshots of bytes that the game services keep for the
// signed-in player, with the service's own picker. A saved game written on two devices can hold
// two versions until it is opened; opening settles them by the policy asked for. Callbacks arrive
// on the main thread. Offline (none installed) nothing is kept, the picker fails and every open
// and read finds nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class SavedGames {
public:
    struct SavedGame {
        std::string name = {};  // the file name it is kept under; empty for a new one
        std::string description = {};
        int64_t playedTimeMs = 0;  // how long the game it holds was played
        int64_t lastModified = 0;  // Unix seconds of the last write
    };
    enum class SelectStatus { Selected, Cancelled, Failed };
    enum class ConflictResolution { LongestPlaytime, MostRecentlySaved };

    virtual ~SavedGames() = default;
    // The service's picker over the game: at most maxDisplayed saved games, the newest first, an
    // entry for a new saved game when allowCreate (chosen, it gives a SavedGame without a name) and
    // a delete button for each when allowDelete. Closing it gives Cancelled.
    virtual void ShowSelectUI(const std::string& title, int maxDisplayed, bool allowCreate, bool allowDelete,
                              std::function<void(SelectStatus, const SavedGame&)> onDone) = 0;
    // Opens the saved game of that name (a new, empty one when none has it), the versions that
    // conflict settled by the policy; nothing when it cannot be opened.
    virtual void Open(const std::string& name, ConflictResolution policy,
                      std::function<void(std::optional<SavedGame>)> onDone) = 0;
    // The bytes of an opened saved game, or nothing when they cannot be read.
    virtual void Read(const SavedGame& game, std::function<void(std::optional<std::string>)> onDone) = 0;
    // Writes the bytes and the description and play time of `game` as its one version.
    virtual void Write(const SavedGame& game, const std::string& bytes, std::function<void(bool)> onDone) = 0;
    // Every saved game kept, newest first.
    virtual std::vector<SavedGame> List() const = 0;

    static SavedGames& Offline();
};

} // namespace platform
