#include "platform/LocalNotificationService.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace platform {

namespace {

class LocalNotificationService final : public NotificationService {
public:
    explicit LocalNotificationService(const std::string& dataFolder)
        : path_((std::filesystem::path(dataFolder) / "notifications.json").string()) {}

    void Schedule(int32_t id, const std::string& title, const std::string& body, int64_t delaySeconds) override {
        Fire();
        Remove(id);
        const auto delay = static_cast<double>(std::max<int64_t>(0, delaySeconds));
        pending_.push_back({id, title, body, engine::Clock::UtcNow().AddSeconds(delay)});
        std::stable_sort(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) { return a.fireAt < b.fireAt; });
        changed_ = true;
        Write();
    }
    void Cancel(int32_t id) override {
        Fire();
        Remove(id);
        Write();
    }
    void CancelAll() override {
        Fire();
        changed_ = changed_ || !pending_.empty();
        pending_.clear();
        Write();
    }
    void ClearShown() override {
        Fire();
        changed_ = changed_ || !shown_.empty();
        shown_.clear();
        Write();
    }
    std::vector<Notification> Pending() override {
        Fire();
        return pending_;
    }
    std::vector<Notification> Shown() override {
        Fire();
        return shown_;
    }

private:
    void HoldChanges(bool begins) override {
        holds_ += begins ? 1 : -1;
        if (holds_ == 0) Write();
    }
    void Remove(int32_t id) {
        if (std::erase_if(pending_, [id](const Notification& n) { return n.id == id; }) > 0) changed_ = true;
    }
    // Moves what is due to the shown list.
    void Fire() {
        const engine::DateTime now = engine::Clock::UtcNow();
        bool fired = false;
        while (!pending_.empty() && !(now < pending_.front().fireAt)) {
            engine::Debug::Log("Notification: " + pending_.front().title + " - " + pending_.front().body);
            shown_.push_back(std::move(pending_.front()));
            pending_.erase(pending_.begin());
            fired = true;
        }
        if (fired) {
            changed_ = true;
            Write();
        }
    }
    // Each write is flushed to disk: the file is only worth a write when it would say something new.
    void Write() {
        if (!changed_ || holds_ > 0) return;
        changed_ = false;
        auto list = [](const std::vector<Notification>& from) {
            nlohmann::json out = nlohmann::json::array();
            for (const auto& n : from)
                out.push_back({{"id", n.id},
                               {"title", n.title},
                               {"body", n.body},
                               {"fireAt", engine::text::FormatDateTime(n.fireAt, "o")}});
            return out;
        };
        const nlohmann::json doc = {{"pending", list(pending_)}, {"shown", list(shown_)}};
        if (!engine::AtomicFile::Write(path_, doc.dump(2))) engine::Debug::LogWarning("Notifications: cannot write " + path_);
    }

    std::string path_;
    std::vector<Notification> pending_;
    std::vector<Notification> shown_;
    // The file may still hold an earlier run's list until this one writes its own.
    bool changed_ = true;
    int holds_ = 0;
};

} // namespace

std::unique_ptr<NotificationService> LocalNotifications(const std::string& dataFolder) {
    return std::make_unique<LocalNotificationService>(dataFolder);
}

} // namespace platform
