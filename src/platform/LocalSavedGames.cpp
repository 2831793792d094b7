#include "platform/LocalSavedGames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace platform {

namespace {

bool SafeName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 128) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_';
    });
}

class LocalSaves final : public SavedGames {
public:
    explicit LocalSaves(const std::string& dataFolder) : folder_(std::filesystem::path(dataFolder) / "saved-games") {}

    void Write(const std::string& name, const std::string& bytes, std::function<void(bool)> onDone) override {
        bool ok = false;
        if (!SafeName(name)) {
            engine::Debug::LogError("Saved games: refused the name \"" + name + "\"");
        } else {
            std::error_code ec;
            std::filesystem::create_directories(folder_, ec);
            std::string error;
            ok = engine::AtomicFile::Write((folder_ / name).string(), bytes, &error);
            if (!ok) engine::Debug::LogWarning("Saved games: " + error);
        }
        engine::MainThreadQueue::Enqueue([onDone, ok] {
            if (onDone) onDone(ok);
        });
    }
    void Read(const std::string& name, std::function<void(std::optional<std::string>)> onDone) override {
        std::optional<std::string> bytes;
        if (SafeName(name)) bytes = engine::AtomicFile::Read((folder_ / name).string());
        engine::MainThreadQueue::Enqueue([onDone, bytes] {
            if (onDone) onDone(bytes);
        });
    }
    std::vector<std::string> Names() const override {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
            if (entry.is_regular_file() && SafeName(entry.path().filename().string()))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path folder_;
};

} // namespace

std::unique_ptr<SavedGames> LocalSavedGames(const std::string& dataFolder) {
    return std::make_unique<LocalSaves>(dataFolder);
}

} // namespace platform
