// A request to the backend service over a store of its own: every answer is one of the service's
// JSON answers, whatever the operation, ticket and body.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzTargets.h"
#include "platform/service/BackendService.h"
#include "platform/service/SqliteStore.h"

namespace fuzz {

namespace {

// One service over a store in memory-backed files, made at the first request, with one player
// logged in whose ticket the inputs may name.
struct Service {
    std::string folder;
    std::unique_ptr<platform::service::SqliteStore> store;
    std::unique_ptr<platform::service::BackendService> service;
    std::string ticket;

    Service() {
        std::string templ = "/dev/shm/tw-fuzz-backend-XXXXXX";
        if (!::mkdtemp(templ.data())) {
            templ = "/tmp/tw-fuzz-backend-XXXXXX";
            if (!::mkdtemp(templ.data())) Broken("no folder for the store");
        }
        folder = templ;
        store = std::make_unique<platform::service::SqliteStore>(folder + "/fuzz.db");
        platform::service::ServiceConfig config;
        config.nowMs = [] { return int64_t{1'767'225'600'000}; };
        config.log = [](const std::string&) {};
        service = std::make_unique<platform::service::BackendService>(*store, config);
        const auto login = service->Call(
            "LoginWithDeviceId", "",
            R"({"titleId":"TW1E","deviceId":"fuzz-device","createAccount":true,"os":"fuzz","deviceModel":"fuzz"})");
        ticket = nlohmann::json::parse(login.body)["data"]["sessionTicket"];
    }
    ~Service() {
        service.reset();
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

} // namespace

int BackendRequest(const uint8_t* data, size_t size) {
    static Service s;
    const std::string text = Text(data, size);
    const size_t first = text.find('\n');
    const size_t second = first == std::string::npos ? std::string::npos : text.find('\n', first + 1);
    if (second == std::string::npos) return 0;
    const std::string operation = text.substr(0, first);
    std::string ticket = text.substr(first + 1, second - first - 1);
    if (ticket == "T") ticket = s.ticket;
    const auto reply = s.service->Call(operation, ticket, std::string_view(text).substr(second + 1));
    // Every answer is a JSON object with its code, in the service's one form.
    const auto answer = nlohmann::json::parse(reply.body, nullptr, false);
    if (!answer.is_object() || !answer.contains("code")) Broken("an answer that is not the service's JSON");
    if ((reply.status == 200) != answer.contains("data")) Broken("an answer whose status and body disagree");
    return 0;
}

} // namespace fuzz
