// Sections: names and versions on disk, the service, the picker.
#include "platform/LocalSavedGames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "platform/PlatformScreen.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using namespace engine;
using SavedGame = SavedGames::SavedGame;

constexpr const char* kCurrent = "current";
constexpr const char* kPickerName = "SavedGamesPicker";

// ---- names and versions on disk ----

bool SafeName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 128) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_';
    });
}

int64_t UnixNow() { return (Clock::UtcNow().Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond; }

struct Version {
    std::string id;
    SavedGame game;
};

// The versions of a saved game that have both their bytes and a readable description.
std::vector<Version> Versions(const fs::path& folder, const std::string& name) {
    std::vector<Version> versions;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder / name, ec)) {
        const fs::path& p = entry.path();
        if (p.extension() != ".json" || !SafeName(p.stem().string())) continue;
        if (!fs::is_regular_file(fs::path(p).replace_extension(".data"), ec)) continue;
        const auto text = AtomicFile::Read(p.string());
        const auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!doc.is_object()) {
            Debug::LogWarning("Saved games: " + p.string() + " cannot be read; that version is left out");
            continue;
        }
        SavedGame game{name, doc.value("description", std::string()), doc.value("playedTimeMs", int64_t{0}),
                       doc.value("lastModified", int64_t{0})};
        versions.push_back({p.stem().string(), std::move(game)});
    }
    // The version written here first, then the others by id, so a tie keeps this device's.
    std::sort(versions.begin(), versions.end(), [](const Version& a, const Version& b) {
        if ((a.id == kCurrent) != (b.id == kCurrent)) return a.id == kCurrent;
        return a.id < b.id;
    });
    return versions;
}

const Version* Pick(const std::vector<Version>& versions, SavedGames::ConflictResolution policy) {
    const Version* best = nullptr;
    for (const Version& v : versions) {
        const bool better = !best || (policy == SavedGames::ConflictResolution::LongestPlaytime
                                          ? v.game.playedTimeMs > best->game.playedTimeMs
                                          : v.game.lastModified > best->game.lastModified);
        if (better) best = &v;
    }
    return best;
}

std::string PlayedText(int64_t ms) {
    const int64_t s = std::max<int64_t>(0, ms / 1000);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return buffer;
}

template <class Callback, class... Args>
void Later(Callback onDone, Args... args) {
    MainThreadQueue::Enqueue([onDone, args...] {
        if (onDone) onDone(args...);
    });
}

// ---- the service ----

class LocalSaves final : public SavedGames {
public:
    explicit LocalSaves(const std::string& dataFolder) : folder_(fs::path(dataFolder) / "saved-games") {}
    ~LocalSaves() override { ClosePicker(); }

    void Open(const std::string& name, ConflictResolution policy, std::function<void(std::optional<SavedGame>)> onDone) override {
        if (!SafeName(name)) {
            Debug::LogError("Saved games: refused the name \"" + name + "\"");
            return Later(onDone, std::optional<SavedGame>{});
        }
        const auto versions = Versions(folder_, name);
        const Version* chosen = Pick(versions, policy);
        if (!chosen) return Later(onDone, std::optional<SavedGame>(SavedGame{name, "", 0, 0}));
        std::error_code ec;
        const fs::path dir = folder_ / name;
        if (chosen->id != kCurrent) {
            for (const char* ext : {".data", ".json"})
                fs::rename(dir / (chosen->id + ext), dir / (std::string(kCurrent) + ext), ec);
            if (ec) {
                Debug::LogWarning("Saved games: cannot settle the versions of " + name + ": " + ec.message());
                return Later(onDone, std::optional<SavedGame>{});
            }
        }
        for (const Version& v : versions)
            if (v.id != chosen->id && v.id != kCurrent)
                for (const char* ext : {".data", ".json"}) fs::remove(dir / (v.id + ext), ec);
        Later(onDone, std::optional<SavedGame>(chosen->game));
    }

    void Read(const SavedGame& game, std::function<void(std::optional<std::string>)> onDone) override {
        std::optional<std::string> bytes;
        if (SafeName(game.name)) {
            const fs::path data = folder_ / game.name / (std::string(kCurrent) + ".data");
            std::error_code ec;
            // A saved game that was opened but never written holds nothing yet.
            bytes = fs::exists(data, ec) ? AtomicFile::Read(data.string()) : std::optional<std::string>("");
        }
        Later(onDone, bytes);
    }

    void Write(const SavedGame& game, const std::string& bytes, std::function<void(bool)> onDone) override {
        bool ok = false;
        if (!SafeName(game.name)) {
            Debug::LogError("Saved games: refused the name \"" + game.name + "\"");
        } else {
            const fs::path dir = folder_ / game.name;
            const nlohmann::json meta = {{"description", game.description},
                                         {"playedTimeMs", game.playedTimeMs},
                                         {"lastModified", UnixNow()}};
            std::string error;
            // A saved game is a save like the local ones: the player's alone.
            ok = AtomicFile::Write((dir / "current.data").string(), bytes, &error, AtomicFile::Access::OwnerOnly) &&
                 AtomicFile::Write((dir / "current.json").string(), meta.dump(2) + "\n", &error,
                                   AtomicFile::Access::OwnerOnly);
            if (!ok) Debug::LogWarning("Saved games: " + error);
            std::error_code ec;
            for (const Version& v : Versions(folder_, game.name))
                if (ok && v.id != kCurrent)
                    for (const char* ext : {".data", ".json"}) fs::remove(dir / (v.id + ext), ec);
        }
        Later(onDone, ok);
    }

    std::vector<SavedGame> List() const override {
        std::vector<SavedGame> games;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder_, ec)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_directory(ec) || !SafeName(name)) continue;
            const auto versions = Versions(folder_, name);
            if (!versions.empty()) games.push_back(versions.front().game);
        }
        std::sort(games.begin(), games.end(), [](const SavedGame& a, const SavedGame& b) {
            return a.lastModified != b.lastModified ? a.lastModified > b.lastModified : a.name < b.name;
        });
        return games;
    }

    // ---- the picker ----

    void ShowSelectUI(const std::string& title, int maxDisplayed, bool allowCreate, bool allowDelete,
                      std::function<void(SelectStatus, const SavedGame&)> onDone) override {
        if (picker_) return Later(onDone, SelectStatus::Failed, SavedGame{});
        auto done = std::make_shared<std::function<void(SelectStatus, const SavedGame&)>>(std::move(onDone));
        BuildPicker({title, maxDisplayed, allowCreate, allowDelete, done});
    }

private:
    struct PickerOptions {
        std::string title;
        int maxDisplayed;
        bool allowCreate, allowDelete;
        std::shared_ptr<std::function<void(SelectStatus, const SavedGame&)>> done;
    };

    void BuildPicker(const PickerOptions& o) {
        ClosePicker();
        GameObject* root = screen::Open(kPickerName);
        picker_ = root;
        screen::Label(screen::Box(root->transform(), "Title", Color::Clear(), {480, 90}, {0, 400}), o.title, 34);
        auto games = List();
        if (static_cast<int>(games.size()) > o.maxDisplayed) games.resize(static_cast<size_t>(std::max(0, o.maxDisplayed)));
        float y = 290;
        if (games.empty() && !o.allowCreate)
            screen::Label(screen::Box(root->transform(), "Empty", Color::Clear(), {480, 90}, {0, y}), "No saved games", 26);
        for (const SavedGame& game : games) {
            const std::string when = text::FormatDateTime(
                DateTime(DateTime::UnixEpochTicks + game.lastModified * TimeSpan::TicksPerSecond, DateTimeKind::Utc),
                "yyyy-MM-dd HH:mm");
            const std::string label = (game.description.empty() ? game.name : game.description) + "\nplayed " +
                                      PlayedText(game.playedTimeMs) + ", saved " + when;
            const float width = o.allowDelete ? 340.0f : 460.0f;
            screen::Button(root->transform(), label, {width, 110}, {o.allowDelete ? -60.0f : 0.0f, y},
                           [this, done = o.done, game] { Answer(done, SelectStatus::Selected, game); },
                           "SavedGame " + game.name);
            if (o.allowDelete)
                screen::Button(root->transform(), "Delete", {110, 110}, {175, y}, [this, o, name = game.name] {
                    std::error_code ec;
                    fs::remove_all(folder_ / name, ec);
                    BuildPicker(o);
                }, "Delete " + game.name);
            y -= 125;
        }
        if (o.allowCreate)
            screen::Button(root->transform(), "New saved game", {460, 90}, {0, y},
                           [this, done = o.done] { Answer(done, SelectStatus::Selected, SavedGame{}); });
        auto cancel = [this, done = o.done] { Answer(done, SelectStatus::Cancelled, SavedGame{}); };
        screen::Button(root->transform(), "Close", {300, 84}, {0, -400}, cancel);
        screen::CloseOnBack(root, cancel);
    }
    void Answer(const std::shared_ptr<std::function<void(SelectStatus, const SavedGame&)>>& done, SelectStatus status,
                const SavedGame& game) {
        ClosePicker();
        Later(*done, status, game);
    }
    void ClosePicker() {
        if (picker_) Object::Destroy(picker_.get());
        picker_.reset();
    }

    fs::path folder_;
    Handle<GameObject> picker_;
};

} // namespace

std::unique_ptr<SavedGames> LocalSavedGames(const std::string& dataFolder) { return std::make_unique<LocalSaves>(dataFolder); }

} // namespace platform
