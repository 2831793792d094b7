#include "platform/LocalGameServices.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace platform {

namespace {

class LocalServices final : public GameServices {
public:
    explicit LocalServices(const std::string& dataFolder)
        : path_((std::filesystem::path(dataFolder) / "game-services.json").string()) {
        Read();
    }

    void SignIn(std::function<void(bool)> onDone) override {
        signedIn_ = true;
        Answer(std::move(onDone), true);
    }
    bool IsSignedIn() const override { return signedIn_; }
    void UnlockAchievement(const std::string& id, std::function<void(bool)> onDone) override {
        if (!signedIn_) return Answer(std::move(onDone), false);
        if (std::find(achievements_.begin(), achievements_.end(), id) == achievements_.end()) {
            achievements_.push_back(id);
            Write();
        }
        Answer(std::move(onDone), true);
    }
    std::vector<std::string> UnlockedAchievements() const override { return achievements_; }
    void ReportScore(const std::string& leaderboard, int64_t score, std::function<void(bool)> onDone) override {
        if (!signedIn_) return Answer(std::move(onDone), false);
        auto [it, added] = scores_.emplace(leaderboard, score);
        if (!added && score > it->second) it->second = score;
        Write();
        Answer(std::move(onDone), true);
    }

private:
    static void Answer(std::function<void(bool)> onDone, bool ok) {
        engine::MainThreadQueue::Enqueue([onDone, ok] {
            if (onDone) onDone(ok);
        });
    }
    void Read() {
        auto text = engine::AtomicFile::Read(path_);
        if (!text) return;
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        try {
            if (!doc.is_object()) throw std::runtime_error("not a JSON object");
            achievements_ = doc.value("achievements", std::vector<std::string>{});
            scores_ = doc.value("scores", std::map<std::string, int64_t>{});
        } catch (const std::exception& e) {
            achievements_.clear();
            scores_.clear();
            engine::Debug::LogError("Game services: " + path_ + " is damaged (" + e.what() + "); it is set aside");
            engine::AtomicFile::SetAside(path_, false);
        }
    }
    void Write() const {
        const nlohmann::json doc = {{"achievements", achievements_}, {"scores", scores_}};
        if (!engine::AtomicFile::Write(path_, doc.dump(2))) engine::Debug::LogWarning("Game services: cannot write " + path_);
    }

    std::string path_;
    bool signedIn_ = false;
    std::vector<std::string> achievements_;
    std::map<std::string, int64_t> scores_;
};

} // namespace

std::unique_ptr<GameServices> LocalGameServices(const std::string& dataFolder) {
    return std::make_unique<LocalServices>(dataFolder);
}

} // namespace platform
