#include "platform/LocalAnalytics.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/DataFolderLock.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace platform {

namespace {

nlohmann::json ToJson(const AnalyticsParams& parameters) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : parameters) std::visit([&out, &key](const auto& v) { out[key] = v; }, value);
    return out;
}

// One service's file. Lines are written whole under a lock: analytics may be asked from the
// save worker's hand-over as well as from the frame.
class JsonLinesFile {
public:
    JsonLinesFile(const std::string& dataFolder, const std::string& service)
        : path_((std::filesystem::path(dataFolder) / "analytics" / (service + ".jsonl")).string()) {}

    void Append(const char* kind, const std::string& name, nlohmann::json body) {
        nlohmann::json line = {{"time", engine::text::FormatDateTime(engine::Clock::UtcNow(), "o")},
                               {"kind", kind},
                               {"name", name}};
        if (!body.is_null()) line["parameters"] = std::move(body);
        std::lock_guard lock(mutex_);
        // Nothing goes into a data folder that another game took while it was gone.
        if (!engine::DataFolderLock::MayWrite(path_)) return;
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        std::ofstream out(path_, std::ios::app | std::ios::binary);
        out << line.dump() << '\n';
        if (!out && !warned_) {
            warned_ = true;
            engine::Debug::LogWarning("Analytics: cannot write " + path_);
        }
    }

private:
    std::string path_;
    std::mutex mutex_;
    bool warned_ = false;
};

template <class Interface>
class JsonLinesAnalytics final : public Interface {
public:
    JsonLinesAnalytics(const std::string& dataFolder, const std::string& service) : file_(dataFolder, service) {}
    void SetUserId(const std::string& userId) override { file_.Append("user", userId, nullptr); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        file_.Append("property", name, nlohmann::json(value));
    }
    void LogEvent(const std::string& name, const AnalyticsParams& parameters) override {
        file_.Append("event", name, ToJson(parameters));
    }

private:
    JsonLinesFile file_;
};

} // namespace

std::unique_ptr<ProductAnalytics> LocalProductAnalytics(const std::string& dataFolder) {
    return std::make_unique<JsonLinesAnalytics<ProductAnalytics>>(dataFolder, "product");
}

std::unique_ptr<MobileAnalytics> LocalMobileAnalytics(const std::string& dataFolder) {
    return std::make_unique<JsonLinesAnalytics<MobileAnalytics>>(dataFolder, "mobile");
}

std::unique_ptr<SocialAppEvents> LocalSocialAppEvents(const std::string& dataFolder) {
    return std::make_unique<JsonLinesAnalytics<SocialAppEvents>>(dataFolder, "social");
}

} // namespace platform
