#pragma once
// Game services for tests: they answer at once, inside the call. A sign-in, silent or not,
// succeeds when signInSucceeds says so; a report is confirmed when reportsSucceed says so.
// Records what it is asked; a view that opens counts itself.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameServices.h"
#include "platform/Service.h"

namespace tw::test {

class FakeGameServices : public platform::GameServices {
public:
    bool signInSucceeds = true;
    bool silentSignInSucceeds = false;
    bool signedIn = false;
    bool reportsSucceed = true;
    int signIns = 0;
    int achievementViews = 0;
    int leaderboardViews = 0;
    std::vector<std::string> reported;                        // achievement ids, in order
    std::vector<std::pair<std::string, int64_t>> scores;      // leaderboard and score, in order
    std::vector<std::string> scoreMetadata;
    std::map<std::string, std::string> names;  // the display names the game gave, by id

    static FakeGameServices& Install() {
        return platform::Service<platform::GameServices>::Install(std::make_unique<FakeGameServices>());
    }

    void Activate() override {}
    void SetDisplayName(const std::string& id, const std::string& name) override { names[id] = name; }
    void SignInSilently(std::function<void(bool)> onDone) override {
        if (silentSignInSucceeds) signedIn = true;
        if (onDone) onDone(silentSignInSucceeds);
    }
    void SignIn(std::function<void(bool)> onDone) override {
        ++signIns;
        signedIn = signInSucceeds;
        if (onDone) onDone(signedIn);
    }
    bool IsSignedIn() const override { return signedIn; }
    void ReportProgress(const std::string& id, double, std::function<void(bool)> onDone) override {
        reported.push_back(id);
        if (onDone) onDone(reportsSucceed);
    }
    std::vector<std::string> UnlockedAchievements() const override { return reported; }
    void ReportScore(const std::string& leaderboard, int64_t score, const std::string& metadata,
                     std::function<void(bool)> onDone) override {
        scores.emplace_back(leaderboard, score);
        scoreMetadata.push_back(metadata);
        if (onDone) onDone(true);
    }
    void ShowAchievementsUI() override { ++achievementViews; }
    void ShowLeaderboardUI() override { ++leaderboardViews; }
};

} // namespace tw::test
