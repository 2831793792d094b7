#pragma once
// The platform's game services: the player's sign-in, achievements and leaderboards, and the
// services' own views of them. Callbacks arrive on the main thread. Offline (none installed)
// nobody signs in, nothing is reported and no view opens.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class GameServices {
public:
    virtual ~GameServices() = default;
    // Makes these the game's services, with saved games.
    virtual void Activate() = 0;
    // Signs in only where no question to the player is needed.
    virtual void SignInSilently(std::function<void(bool signedIn)> onDone) = 0;
    // Signs in, asking the player where needed.
    virtual void SignIn(std::function<void(bool signedIn)> onDone) = 0;
    virtual bool IsSignedIn() const = 0;
    // onDone(true) once the progress (100 unlocks) is recorded.
    virtual void ReportProgress(const std::string& id, double progress, std::function<void(bool)> onDone) = 0;
    virtual std::vector<std::string> UnlockedAchievements() const = 0;
    // Keeps the best (highest) score of each leaderboard; the metadata travels with the score.
    virtual void ReportScore(const std::string& leaderboard, int64_t score, const std::string& metadata,
                             std::function<void(bool)> onDone) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    // The name the services' views show for an achievement's or a leaderboard's id (a store's
    // console holds these); views show a neutral word for an id that has none, never the id.
    virtual void SetDisplayName(const std::string& id, const std::string& name) {
        (void)id;
        (void)name;
    }

    static GameServices& Offline();
};

} // namespace platform
