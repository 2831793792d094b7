#include "platform/service/BackendHttp.h"

#include <httplib.h>

#include <sys/socket.h>

#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/service/ServiceJson.h"

namespace platform::service {

Reply ConnectionFailedReply(const std::string& why) {
    const auto& e = BackendError::ConnectionFailed;
    return {0, json{{"code", 0}, {"error", e.name}, {"errorCode", e.code}, {"errorMessage", why}}.dump()};
}

// ---- server ----

struct BackendHttpServer::Impl {
    BackendService& service;
    Options options;
    httplib::Server server;
    int listenSocket = -1;

    Impl(BackendService& s, Options o) : service(s), options(std::move(o)) {}
};

BackendHttpServer::BackendHttpServer(BackendService& service, Options options)
    : impl_(std::make_unique<Impl>(service, std::move(options))) {
    auto& svr = impl_->server;
    const int threads = impl_->options.threads < 1 ? 1 : impl_->options.threads;
    svr.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    svr.set_payload_max_length(ServiceLimits::kMaxBodyBytes);
    svr.set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        impl_->listenSocket = sock;
    });
    svr.set_read_timeout(10, 0);
    svr.set_write_timeout(10, 0);
    svr.set_keep_alive_max_count(10000);
    // Small requests and answers: waiting to fill a packet only adds delay.
    svr.set_tcp_nodelay(true);
    svr.Post(R"(/api/([A-Za-z]{1,64}))", [this](const httplib::Request& req, httplib::Response& res) {
        const Reply reply = impl_->service.Call(req.matches[1].str(), req.get_header_value(kTicketHeader), req.body);
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    });
    // What the HTTP layer refuses by itself (unknown paths, oversized or malformed requests) is
    // answered in the service's own form too.
    svr.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;  // the service's own answer
        const BackendErrorInfo& info = res.status == 413   ? BackendError::RequestTooLarge
                                       : res.status == 404 ? BackendError::UnknownOperation
                                                           : BackendError::InvalidParams;
        res.set_content(json{{"code", res.status}, {"error", info.name}, {"errorCode", info.code},
                             {"errorMessage", "the request was refused (HTTP " + std::to_string(res.status) + ")"}}
                            .dump(),
                        "application/json");
        return httplib::Server::HandlerResponse::Handled;
    }));
}

BackendHttpServer::~BackendHttpServer() { Stop(); }

int BackendHttpServer::Bind() {
    auto& o = impl_->options;
    int port = o.port;
    if (port == 0) port = impl_->server.bind_to_any_port(o.host);
    else if (!impl_->server.bind_to_port(o.host, port)) port = -1;
    if (port <= 0) throw std::runtime_error("cannot listen on " + o.host + ":" + std::to_string(o.port));
    // The HTTP library listens with a queue of 5 pending connections; many clients connecting at
    // once would wait for the kernel's retries. Listening again only lengthens the queue.
    if (impl_->listenSocket >= 0) ::listen(impl_->listenSocket, 1024);
    return port;
}

void BackendHttpServer::Serve() { impl_->server.listen_after_bind(); }
void BackendHttpServer::Stop() { impl_->server.stop(); }

// ---- client ----

struct HttpTransport::Impl {
    std::string baseUrl;
    int timeout;
    std::mutex mutex;
    std::vector<std::unique_ptr<httplib::Client>> idle;

    std::unique_ptr<httplib::Client> Take() {
        {
            std::lock_guard lock(mutex);
            if (!idle.empty()) {
                auto c = std::move(idle.back());
                idle.pop_back();
                return c;
            }
        }
        auto c = std::make_unique<httplib::Client>(baseUrl);
        c->set_connection_timeout(timeout, 0);
        c->set_read_timeout(timeout, 0);
        c->set_write_timeout(timeout, 0);
        c->set_keep_alive(true);
        c->set_tcp_nodelay(true);
        return c;
    }
    void GiveBack(std::unique_ptr<httplib::Client> c) {
        std::lock_guard lock(mutex);
        idle.push_back(std::move(c));
    }
};

HttpTransport::HttpTransport(std::string baseUrl, int timeoutSeconds) : impl_(std::make_unique<Impl>()) {
    impl_->baseUrl = std::move(baseUrl);
    impl_->timeout = timeoutSeconds;
}

HttpTransport::~HttpTransport() = default;

Reply HttpTransport::Send(std::string_view operation, std::string_view ticket, std::string_view body) {
    auto client = impl_->Take();
    if (!client->is_valid()) return ConnectionFailedReply("not a backend address: " + impl_->baseUrl);
    httplib::Headers headers;
    if (!ticket.empty()) headers.emplace(kTicketHeader, std::string(ticket));
    auto res = client->Post("/api/" + std::string(operation), headers, body.data(), body.size(), "application/json");
    if (!res) return ConnectionFailedReply("the backend at " + impl_->baseUrl + " did not answer: " + httplib::to_string(res.error()));
    Reply reply{res->status, res->body};
    impl_->GiveBack(std::move(client));
    return reply;
}

} // namespace platform::service
