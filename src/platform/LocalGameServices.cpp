#include "platform/LocalGameServices.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/PlatformScreen.h"

namespace platform {

namespace {

class LocalServices final : public GameServices {
public:
    explicit LocalServices(const std::string& dataFolder)
        : path_((std::filesystem::path(dataFolder) / "game-services.json").string()) {
        Read();
    }
    ~LocalServices() override { CloseView(); }

    void Activate() override {}
    void SignInSilently(std::function<void(bool)> onDone) override { SignIn(std::move(onDone)); }
    void SignIn(std::function<void(bool)> onDone) override {
        signedIn_ = true;
        Answer(std::move(onDone), true);
    }
    bool IsSignedIn() const override { return signedIn_; }
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)> onDone) override {
        if (!signedIn_ || id.empty()) return Answer(std::move(onDone), false);
        if (progress >= 100.0 && std::find(achievements_.begin(), achievements_.end(), id) == achievements_.end()) {
            achievements_.push_back(id);
            Write();
        }
        Answer(std::move(onDone), true);
    }
    std::vector<std::string> UnlockedAchievements() const override { return achievements_; }
    void ReportScore(const std::string& leaderboard, int64_t score, const std::string& /*metadata*/,
                     std::function<void(bool)> onDone) override {
        if (!signedIn_ || leaderboard.empty()) return Answer(std::move(onDone), false);
        auto [it, added] = scores_.emplace(leaderboard, score);
        if (!added && score > it->second) it->second = score;
        Write();
        Answer(std::move(onDone), true);
    }
    void ShowAchievementsUI() override {
        std::string lines = std::to_string(achievements_.size()) + " unlocked";
        // The newest first; the screen has room for a dozen.
        for (size_t shown = 0; shown < achievements_.size() && shown < kViewLines; ++shown)
            lines += "\n" + NameOf(achievements_[achievements_.size() - 1 - shown], "An achievement");
        OpenView("GameServicesAchievements", "Achievements", lines);
    }
    void ShowLeaderboardUI() override {
        std::string lines = scores_.empty() ? "No scores yet" : "Your best scores";
        for (const auto& [board, score] : scores_) lines += "\n" + NameOf(board, "A leaderboard") + ": " + std::to_string(score);
        OpenView("GameServicesLeaderboards", "Leaderboards", lines);
    }
    void SetDisplayName(const std::string& id, const std::string& name) override { names_[id] = name; }

private:
    static constexpr size_t kViewLines = 12;

    std::string NameOf(const std::string& id, const char* unnamed) const {
        auto it = names_.find(id);
        return it != names_.end() && !it->second.empty() ? it->second : unnamed;
    }

    void OpenView(const std::string& name, const std::string& title, const std::string& lines) {
        CloseView();
        using engine::GameObject;
        GameObject* root = screen::Open(name);
        view_ = root;
        GameObject* head = screen::Box(root->transform(), "Title", engine::Color::Clear(), {480, 80}, {0, 380});
        screen::Label(head, title, 36);
        GameObject* body = screen::Box(root->transform(), "Body", engine::Color::Clear(), {480, 560}, {0, 40});
        screen::Label(body, lines, 24);
        screen::Button(root->transform(), "Close", {300, 80}, {0, -340}, [this] { CloseView(); });
        screen::CloseOnBack(root, [this] { CloseView(); });
    }
    void CloseView() {
        if (view_) engine::Object::Destroy(view_.get());
        view_ = {};
    }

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
    std::map<std::string, std::string> names_;  // the console's names, given by the game
    engine::Handle<engine::GameObject> view_;
};

} // namespace

std::unique_ptr<GameServices> LocalGameServices(const std::string& dataFolder) {
    return std::make_unique<LocalServices>(dataFolder);
}

} // namespace platform
