/*
 * Sends GET and form POST requests to one fixed host through the engine's web requests. The host
 * is judged once, on construction; after that each call passes Refused before its address is
 * joined, and Answer turns the engine's reply into a Response. Refusals and replies reach the
 * caller by the same callback.
 */
#include "platform/HttpMakerWebApi.h"

#include "engine/MainThreadQueue.h"
#include "engine/WebRequest.h"

namespace platform {

namespace {

bool GoodHost(const std::string& host) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string s = scheme;
        if (host.rfind(s, 0) != 0 || host.size() == s.size()) continue;
        // A bare origin: no path, query or credentials after the scheme.
        return host.find_first_of("/?#@", s.size()) == std::string::npos;
    }
    return false;
}

class HttpWebApi final : public MakerWebApi {
public:
    explicit HttpWebApi(std::string host) : host_(std::move(host)), good_(GoodHost(host_)) {}

    std::string BaseAddress() const override { return good_ ? host_ : ""; }
    void Get(const std::string& pathAndQuery, const std::map<std::string, std::string>& headers,
             std::function<void(const Response&)> onDone) override {
        if (Refused(pathAndQuery, onDone)) return;
        engine::WebRequest::Get(host_ + pathAndQuery, headers, Answer(std::move(onDone)));
    }
    void Post(const std::string& pathAndQuery, const std::map<std::string, std::string>& headers,
              const std::string& formBody, std::function<void(const Response&)> onDone) override {
        if (Refused(pathAndQuery, onDone)) return;
        engine::WebRequest::Post(host_ + pathAndQuery, headers, formBody, "application/x-www-form-urlencoded",
                                 Answer(std::move(onDone)));
    }

private:
    bool Refused(const std::string& pathAndQuery, const std::function<void(const Response&)>& onDone) const {
        if (good_ && !pathAndQuery.empty() && pathAndQuery[0] == '/') return false;
        const std::string error = good_ ? "the path must start with '/'" : "refused web API host \"" + host_ + "\"";
        // Status 0 marks a request that was never sent; it is queued so that onDone doesn't run
        // inside Get or Post.
        engine::MainThreadQueue::Enqueue([onDone, error] {
            if (onDone) onDone({0, {}, "", error});
        });
        return true;
    }
    static std::function<void(const engine::WebRequest&)> Answer(std::function<void(const Response&)> onDone) {
        return [onDone = std::move(onDone)](const engine::WebRequest& r) {
            // The error text is kept only when no status came back. A 404 arrives with its headers
            // and body and an empty error, so callers must check the status as well.
            Response response{r.responseCode(), r.responseHeaders(), r.body(), r.responseCode() == 0 ? r.error() : ""};
            if (onDone) onDone(response);
        };
    }

    // Must stay declared before good_, which is computed from it: members are initialised in this
    // order.
    std::string host_;
    bool good_;
};

} // namespace

std::unique_ptr<MakerWebApi> HttpMakerWebApi(const std::string& host) { return std::make_unique<HttpWebApi>(host); }

} // namespace platform
