#pragma once
// The platform's game services: the player's sign-in, achievements and leaderboards. Callbacks
// arrive on the main thread. Offline (none installed) nobody signs in and nothing is reported.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual void SignIn(std::function<void(bool signedIn)> onDone) = 0;
    virtual bool IsSignedIn() const = 0;
    // onDone(true) once the achievement is recorded as unlocked.
    virtual void UnlockAchievement(const std::string& id, std::function<void(bool)> onDone) = 0;
    virtual std::vector<std::string> UnlockedAchievements() const = 0;
    // Keeps the best (highest) score of each leaderboard.
    virtual void ReportScore(const std::string& leaderboard, int64_t score, std::function<void(bool)> onDone) = 0;

    static GameServices& Offline();
};

} // namespace platform
