/*
 * Carries out HTTP requests off the calling thread. Each factory fills in the request completely
 * before a worker gets it, and Perform then does the exchange and stores the outcome in the same
 * object. The done flag is set last, so whoever sees it may read the answer. When a callback is
 * wanted, it is queued for the main thread after Perform returns.
 */
#include "engine/WebRequest.h"

#include <algorithm>
#include <cctype>

#include <httplib.h>

#include "engine/MainThreadQueue.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, std::map<std::string, std::string> headers) {
    auto r = std::make_shared<WebRequest>();
    r->url_ = url;
    r->requestHeaders_ = std::move(headers);
    WorkerThreads::Run([r] { r->Perform(); });
    return r;
}

namespace {
// Both lambdas hold the shared pointer, so the request outlives a caller that drops its own copy
// before the answer arrives.
void RunThenAnswer(std::shared_ptr<WebRequest> r, std::function<void(const WebRequest&)> onDone) {
    WorkerThreads::Run([r, onDone = std::move(onDone)] {
        r->Perform();
        MainThreadQueue::Enqueue([r, onDone] {
            if (onDone) onDone(*r);
        });
    });
}
} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, std::map<std::string, std::string> headers,
                                            std::function<void(const WebRequest&)> onDone) {
    auto r = std::make_shared<WebRequest>();
    r->url_ = url;
    r->requestHeaders_ = std::move(headers);
    RunThenAnswer(r, std::move(onDone));
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::map<std::string, std::string> headers,
                                             std::string body, std::string contentType,
                                             std::function<void(const WebRequest&)> onDone) {
    auto r = std::make_shared<WebRequest>();
    r->url_ = url;
    r->requestHeaders_ = std::move(headers);
    r->post_ = true;
    r->requestBody_ = std::move(body);
    r->contentType_ = std::move(contentType);
    RunThenAnswer(r, std::move(onDone));
    return r;
}

// Header names are compared without regard to case. An absent header and one with an empty value
// both give an empty string.
std::string WebRequest::GetResponseHeader(const std::string& name) const {
    for (auto& [k, v] : responseHeaders_) {
        if (k.size() == name.size() &&
            std::equal(k.begin(), k.end(), name.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return v;
    }
    return "";
}

void WebRequest::Perform() {
    // Split scheme://host[:port]/path; anything else is refused rather than guessed at.
    std::string url = url_;
    size_t scheme = url.find("://");
    if (scheme == std::string::npos) {
        error_ = "Malformed URL";
        done_ = true;
        return;
    }
    // The search starts past the three separator characters, so the slash found begins the path.
    // Without one, the whole URL is the origin and the path is a single slash.
    size_t pathStart = url.find('/', scheme + 3);
    std::string origin = pathStart == std::string::npos ? url : url.substr(0, pathStart);
    std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    try {
        httplib::Client client(origin);
        client.set_connection_timeout(10);
        client.set_read_timeout(20);
        client.set_follow_location(true);
        httplib::Headers h(requestHeaders_.begin(), requestHeaders_.end());
        auto res = post_ ? client.Post(path, h, requestBody_, contentType_) : client.Get(path, h);
        if (!res) {
            // No answer arrived, so the status stays 0.
            error_ = httplib::to_string(res.error());
        } else {
            status_ = res->status;
            body_ = res->body;
            // Assigning by key means a header sent several times keeps only its last value.
            for (auto& [k, v] : res->headers) responseHeaders_[k] = v;
            // A status outside 2xx counts as an error, yet its body and headers stay readable.
            if (status_ < 200 || status_ >= 300) error_ = "HTTP/1.1 " + std::to_string(status_);
        }
    } catch (const std::exception& ex) {
        error_ = ex.what();
    } catch (...) {
        // Whatever went wrong, a waiting routine must see the request end.
        error_ = "unknown error";
    }
    done_ = true;
}

} // namespace engine
