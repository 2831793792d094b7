#include "platform/SavedGames.h"

#include "engine/MainThreadQueue.h"

namespace platform {

namespace {
class NoSavedGames final : public SavedGames {
public:
    void Write(const std::string&, const std::string&, std::function<void(bool)> onDone) override {
        engine::MainThreadQueue::Enqueue([onDone] {
            if (onDone) onDone(false);
        });
    }
    void Read(const std::string&, std::function<void(std::optional<std::string>)> onDone) override {
        engine::MainThreadQueue::Enqueue([onDone] {
            if (onDone) onDone(std::nullopt);
        });
    }
    std::vector<std::string> Names() const override { return {}; }
};
} // namespace

SavedGames& SavedGames::Offline() {
    static NoSavedGames offline;
    return offline;
}

} // namespace platform
