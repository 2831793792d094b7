#pragma once
// The maker's web API as a test drives it: every request is recorded as sent, and answered in a
// later frame (through the main-thread queue, as the real client answers) by `answer`, or with a
// network failure while none is set. `Signed` builds an answer whose digest the game accepts.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/MainThreadQueue.h"
#include "platform/MakerWebApi.h"
#include "platform/Service.h"
#include "services/BvxApi.h"

namespace tw::test {

class FakeMakerWebApi : public platform::MakerWebApi {
public:
    struct Request {
        bool post = false;
        std::string pathAndQuery;
        std::map<std::string, std::string> headers;
        std::string body;
        std::string Address() const { return "https://api.test" + pathAndQuery; }
    };
    std::vector<Request> requests;
    std::function<Response(const Request&)> answer;
    // While set, answers wait until Release() (the server is slow).
    bool hold = false;
    void Release() {
        for (auto& send : held_) engine::MainThreadQueue::Enqueue(send);
        held_.clear();
    }

    static FakeMakerWebApi& Install() {
        return static_cast<FakeMakerWebApi&>(
            platform::Service<platform::MakerWebApi>::Install(std::make_unique<FakeMakerWebApi>()));
    }

    std::string BaseAddress() const override { return "https://api.test"; }
    void Get(const std::string& pathAndQuery, const std::map<std::string, std::string>& headers,
             std::function<void(const Response&)> onDone) override {
        Take({false, pathAndQuery, headers, ""}, std::move(onDone));
    }
    void Post(const std::string& pathAndQuery, const std::map<std::string, std::string>& headers,
              const std::string& formBody, std::function<void(const Response&)> onDone) override {
        Take({true, pathAndQuery, headers, formBody}, std::move(onDone));
    }

    // A 200 answer with `body`, signed for the request's time and `playerId`.
    static Response Signed(const Request& request, const std::string& body, const std::string& playerId) {
        Response r{200, {}, body, ""};
        r.headers["X-Brelvox-Authentication"] = Brelvox::Encryption::GenHashForBVXResponse(
            nlohmann::ordered_json::parse(body), request.headers.at(BvxApi::HEADER_TIME), playerId, BvxApi::PROJECT_NAME);
        return r;
    }

private:
    void Take(Request request, std::function<void(const Response&)> onDone) {
        requests.push_back(request);
        Response r = answer ? answer(request) : Response{0, {}, "", "unreachable"};
        std::function<void()> send = [r, onDone] {
            if (onDone) onDone(r);
        };
        if (hold) held_.push_back(std::move(send));
        else engine::MainThreadQueue::Enqueue(std::move(send));
    }
    std::vector<std::function<void()>> held_;
};

} // namespace tw::test
