#pragma once
// HTTP requests run on a worker thread, which fills in the answer and only then sets isDone (an
// atomic store), so the answer may be read from any thread once isDone() is true, and must not be
// read before. A routine waits for it with co_await WaitUntil{[r] { return r->isDone(); }}.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class WebRequest {
public:
    static std::shared_ptr<WebRequest> Get(const std::string& url, std::map<std::string, std::string> headers = {});
    // The same, and onDone runs with the answer on the main thread (through the main-thread queue).
    static std::shared_ptr<WebRequest> Get(const std::string& url, std::map<std::string, std::string> headers,
                                           std::function<void(const WebRequest&)> onDone);

    // A POST with the given body (of the given content type); onDone as above.
    static std::shared_ptr<WebRequest> Post(const std::string& url, std::map<std::string, std::string> headers,
                                            std::string body, std::string contentType,
                                            std::function<void(const WebRequest&)> onDone);

    bool isDone() const { return done_; }
    // The answer: read these only once isDone() is true.
    // True when the request reached the server and it answered 2xx.
    bool succeeded() const { return done_ && error_.empty() && status_ >= 200 && status_ < 300; }
    int responseCode() const { return status_; }
    const std::string& error() const { return error_; }
    const std::string& body() const { return body_; }
    std::string GetResponseHeader(const std::string& name) const;
    const std::map<std::string, std::string>& responseHeaders() const { return responseHeaders_; }

    // Runs the request now, on the calling thread (what the worker does).
    void Perform();

private:
    std::string url_;
    std::map<std::string, std::string> requestHeaders_;
    bool post_ = false;
    std::string requestBody_, contentType_;
    std::atomic<bool> done_{false};
    int status_ = 0;
    std::string error_;
    std::string body_;
    std::map<std::string, std::string> responseHeaders_;
};

} // namespace engine
