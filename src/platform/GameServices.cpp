/*
 * Stands in for the game services when none are installed: queries say signed out or empty, views
 * do nothing, and each call with a callback reports false through Answer.
 */
#include "platform/GameServices.h"

#include "engine/MainThreadQueue.h"

namespace platform {

namespace {
class NoGameServices final : public GameServices {
public:
    void Activate() override {}
    void SignInSilently(std::function<void(bool)> onDone) override { Answer(std::move(onDone)); }
    void SignIn(std::function<void(bool)> onDone) override { Answer(std::move(onDone)); }
    bool IsSignedIn() const override { return false; }
    void ReportProgress(const std::string&, double, std::function<void(bool)> onDone) override { Answer(std::move(onDone)); }
    std::vector<std::string> UnlockedAchievements() const override { return {}; }
    void ReportScore(const std::string&, int64_t, const std::string&, std::function<void(bool)> onDone) override {
        Answer(std::move(onDone));
    }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}

private:
    static void Answer(std::function<void(bool)> onDone) {
        // Queued rather than called here, so onDone runs after the caller's own code has finished,
        // as it would with a real service. An empty callback is skipped.
        engine::MainThreadQueue::Enqueue([onDone] {
            if (onDone) onDone(false);
        });
    }
};
} // namespace

GameServices& GameServices::Offline() {
    static NoGameServices offline;
    return offline;
}

} // namespace platform
