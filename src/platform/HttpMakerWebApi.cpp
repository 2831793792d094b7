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
        if (!good_ || pathAndQuery.empty() || pathAndQuery[0] != '/') {
            const std::string error = good_ ? "the path must start with '/'" : "refused web API host \"" + host_ + "\"";
            engine::MainThreadQueue::Enqueue([onDone, error] {
                if (onDone) onDone({0, {}, "", error});
            });
            return;
        }
        engine::WebRequest::Get(host_ + pathAndQuery, headers, [onDone](const engine::WebRequest& r) {
            Response response{r.responseCode(), r.responseHeaders(), r.body(), r.responseCode() == 0 ? r.error() : ""};
            if (onDone) onDone(response);
        });
    }

private:
    std::string host_;
    bool good_;
};

} // namespace

std::unique_ptr<MakerWebApi> HttpMakerWebApi(const std::string& host) { return std::make_unique<HttpWebApi>(host); }

} // namespace platform
