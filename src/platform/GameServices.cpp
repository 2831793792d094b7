#include "platform/GameServices.h"

#include "engine/MainThreadQueue.h"

namespace platform {

namespace {
class NoGameServices final : public GameServices {
public:
    void SignIn(std::function<void(bool)> onDone) override { Answer(std::move(onDone)); }
    bool IsSignedIn() const override { return false; }
    void UnlockAchievement(const std::string&, std::function<void(bool)> onDone) override { Answer(std::move(onDone)); }
    std::vector<std::string> UnlockedAchievements() const override { return {}; }
    void ReportScore(const std::string&, int64_t, std::function<void(bool)> onDone) override { Answer(std::move(onDone)); }

private:
    static void Answer(std::function<void(bool)> onDone) {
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
