#pragma once
// The platform's saved games: named snapshots of bytes kept by the game services. Callbacks
// arrive on the main thread. Offline (none installed) nothing is kept and every read finds none.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class SavedGames {
public:
    virtual ~SavedGames() = default;
    virtual void Write(const std::string& name, const std::string& bytes, std::function<void(bool)> onDone) = 0;
    // The snapshot's bytes, or nothing when there is none (or it cannot be read).
    virtual void Read(const std::string& name, std::function<void(std::optional<std::string>)> onDone) = 0;
    virtual std::vector<std::string> Names() const = 0;

    static SavedGames& Offline();
};

} // namespace platform
