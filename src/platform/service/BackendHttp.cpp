#include "platform/service/BackendHttp.h"

#include <httplib.h>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/service/ServiceJson.h"

namespace platform::service {

Reply ConnectionFailedReply(const std::string& why) {
    const auto& e = BackendError::ConnectionFailed;
    return {0, json{{"code", 0}, {"error", e.name}, {"errorCode", e.code}, {"errorMessage", why}}.dump()};
}

// ---- server: the connections and their limits ----
//
// The HTTP library runs one connection at a time on each worker and reads with a timeout per
// read, so a client sending a byte a second would hold a worker for ever. The server takes each
// accepted connection itself (on the accepting thread): it counts connections by address and in
// all, and serves each on a worker of its own pool through a stream that keeps the request's
// deadlines.

namespace {

using SteadyClock = std::chrono::steady_clock;

SteadyClock::duration Seconds(double s) {
    return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(s));
}

// Waits for the socket; false on a timeout or an error. A negative wait is none.
bool Poll(int sock, short events, SteadyClock::duration wait) {
    pollfd p{sock, events, 0};
    const auto ms = std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(wait).count());
    for (;;) {
        const int n = ::poll(&p, 1, static_cast<int>(std::min<int64_t>(ms, INT32_MAX)));
        if (n < 0 && errno == EINTR) continue;
        return n > 0;
    }
}

std::string PeerAddress(int sock, int* port = nullptr) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return {};
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (::getnameinfo(reinterpret_cast<sockaddr*>(&addr), len, host, sizeof host, service, sizeof service,
                      NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return {};
    if (port) *port = std::atoi(service);
    return host;
}

void LocalAddress(int sock, std::string& ip, int& port) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0 &&
        ::getnameinfo(reinterpret_cast<sockaddr*>(&addr), len, host, sizeof host, service, sizeof service,
                      NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

// A connection's reads and writes with the limits of the request under way: the head must be in
// by one deadline and the whole request by another, and no read or write waits longer than the
// read or write timeout. Reads are buffered: the library reads the head a byte at a time.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int sock, SteadyClock::duration readTimeout, SteadyClock::duration writeTimeout)
        : sock_(sock), readTimeout_(readTimeout), writeTimeout_(writeTimeout) {}

    void StartRequest(SteadyClock::time_point headBy, SteadyClock::time_point requestBy) {
        headBy_ = headBy;
        requestBy_ = requestBy;
        headRead_ = false;
    }
    void HeadRead() { headRead_ = true; }
    bool Buffered() const { return at_ < size_; }

    bool is_readable() const override { return Buffered() || Poll(sock_, POLLIN, Wait()); }
    bool is_writable() const override { return Poll(sock_, POLLOUT, writeTimeout_); }

    ssize_t read(char* ptr, size_t size) override {
        if (!Buffered()) {
            const auto wait = Wait();
            if (wait <= SteadyClock::duration::zero() || !Poll(sock_, POLLIN, wait)) return -1;
            ssize_t n;
            do n = ::recv(sock_, buffer_, sizeof buffer_, 0);
            while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            at_ = 0;
            size_ = static_cast<size_t>(n);
        }
        const size_t n = std::min(size, size_ - at_);
        std::memcpy(ptr, buffer_ + at_, n);
        at_ += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!Poll(sock_, POLLOUT, writeTimeout_)) return -1;
        ssize_t n;
        do n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = PeerAddress(sock_, &port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { LocalAddress(sock_, ip, port); }
    socket_t socket() const override { return sock_; }

private:
    SteadyClock::duration Wait() const {
        const auto left = (headRead_ ? requestBy_ : headBy_) - SteadyClock::now();
        return std::min(left, readTimeout_);
    }

    int sock_;
    SteadyClock::duration readTimeout_, writeTimeout_;
    SteadyClock::time_point headBy_ = SteadyClock::time_point::max(), requestBy_ = SteadyClock::time_point::max();
    bool headRead_ = false;
    char buffer_[4096];
    size_t at_ = 0, size_ = 0;
};

// The open connections, by id, with the address they come from and whether they wait for a
// request (idle, or still sending one) or are being answered.
struct OpenConnection {
    int sock;
    std::string address;
    bool waiting = true;
    bool dropped = false;
    SteadyClock::time_point waitingSince;
};

// A short answer for a connection refused at the door, sent without waiting; the connection
// closes after it.
void Refuse(int sock, const std::string& why) {
    const auto& e = BackendError::ServerBusy;
    const std::string body =
        json{{"code", e.httpStatus}, {"error", e.name}, {"errorCode", e.code}, {"errorMessage", why}}.dump();
    const std::string answer = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: " +
                               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    (void)!::send(sock, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

} // namespace

struct BackendHttpServer::Impl {
    BackendService& service;
    Options options;
    int listenSocket = -1;
    std::mutex stopMutex;
    bool stopped = false;

    // The library's server, with its way of taking a connection replaced by ours.
    class Server final : public httplib::Server {
    public:
        explicit Server(Impl& impl) : impl_(impl) {}
        // Called on the accepting thread (the task queue runs it there at once).
        bool process_and_close_socket(socket_t sock) override { return impl_.Admit(sock); }
        void ServeConnection(int sock, uint64_t id) { impl_.Serve(*this, sock, id); }
        bool Running() const { return svr_sock_ != INVALID_SOCKET; }
        bool Process(httplib::Stream& strm, bool closeConnection, bool& closed, const std::function<void(httplib::Request&)>& setup) {
            return process_request(strm, closeConnection, closed, setup);
        }

    private:
        Impl& impl_;
    };
    Server server{*this};

    // The task queue the library hands accepted connections to: each is admitted at once, on the
    // accepting thread, and served on the pool.
    class AdmitQueue final : public httplib::TaskQueue {
    public:
        explicit AdmitQueue(Impl& impl) : impl_(impl) {}
        void enqueue(std::function<void()> fn) override { fn(); }
        void shutdown() override { impl_.ShutDown(); }

    private:
        Impl& impl_;
    };

    std::mutex mutex;
    std::map<uint64_t, OpenConnection> open;
    std::map<std::string, int> perAddress;
    int counted = 0;  // open connections not dropped: what the caps count
    uint64_t nextId = 1;
    std::unique_ptr<httplib::ThreadPool> pool;

    Impl(BackendService& s, Options o) : service(s), options(std::move(o)) {
        if (options.threads < 1) options.threads = 1;
        if (options.maxConnections <= 0) options.maxConnections = options.threads;
        if (options.maxConnectionsPerAddress <= 0) options.maxConnectionsPerAddress = options.maxConnections;
    }

    bool Admit(int sock) {
        const std::string address = PeerAddress(sock);
        std::lock_guard lock(mutex);
        if (!pool) pool = std::make_unique<httplib::ThreadPool>(static_cast<size_t>(options.threads));
        // An address at its share makes room among its own connections (a client that opens a
        // new connection before the server has seen its old one close loses nothing by it).
        if (perAddress[address] >= options.maxConnectionsPerAddress && !DropLongestWaiting(&address)) {
            Refuse(sock, "too many connections from " + address);
            return false;
        }
        if (counted >= options.maxConnections && !DropLongestWaiting()) {
            Refuse(sock, "the server is busy");
            return false;
        }
        const uint64_t id = nextId++;
        open[id] = {sock, address, true, false, SteadyClock::now()};
        ++perAddress[address];
        ++counted;
        pool->enqueue([this, sock, id] { server.ServeConnection(sock, id); });
        return true;
    }

    // Makes room: the connection (of that address, when given) that has waited longest for a
    // request it has not finished sending, or for its next one, goes. Caller holds the mutex.
    bool DropLongestWaiting(const std::string* address = nullptr) {
        OpenConnection* oldest = nullptr;
        for (auto& [id, c] : open)
            if (c.waiting && !c.dropped && (!address || c.address == *address) &&
                (!oldest || c.waitingSince < oldest->waitingSince))
                oldest = &c;
        if (!oldest) return false;
        Uncount(*oldest);
        ::shutdown(oldest->sock, SHUT_RDWR);  // its worker sees the end and closes it
        return true;
    }

    // A dropped connection no longer counts against the caps, though its worker may take a moment
    // to see the end. Caller holds the mutex.
    void Uncount(OpenConnection& c) {
        if (c.dropped) return;
        c.dropped = true;
        --counted;
        if (--perAddress[c.address] <= 0) perAddress.erase(c.address);
    }

    // Whether the connection may be answered now: false once it was dropped to make room.
    bool SetWaiting(uint64_t id, bool waiting) {
        std::lock_guard lock(mutex);
        auto it = open.find(id);
        if (it == open.end() || it->second.dropped) return false;
        it->second.waiting = waiting;
        if (waiting) it->second.waitingSince = SteadyClock::now();
        return true;
    }

    void Serve(Server& svr, int sock, uint64_t id) {
        const auto& o = options;
        int one = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        DeadlineStream strm(sock, std::chrono::seconds(10), std::chrono::seconds(10));
        for (int count = kKeepAliveMax; count > 0 && svr.Running(); --count) {
            if (!SetWaiting(id, true)) break;
            // The next request, or the end of the connection.
            if (!strm.Buffered() && !Poll(sock, POLLIN, Seconds(o.idleSeconds))) break;
            const auto first = SteadyClock::now();
            strm.StartRequest(first + Seconds(o.headerSeconds), first + Seconds(o.requestSeconds));
            bool closed = false;
            bool ok = false;
            try {
                ok = svr.Process(strm, count == 1, closed, [&](httplib::Request&) {
                    strm.HeadRead();
                    // Dropped to make room while its head came in: it must not run now, or its
                    // client would never hear that it did.
                    if (!SetWaiting(id, false)) throw Dropped{};
                });
            } catch (const Dropped&) {
                ok = false;
            }
            if (!ok || closed) break;
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        std::lock_guard lock(mutex);
        auto it = open.find(id);
        if (it == open.end()) return;
        Uncount(it->second);
        open.erase(it);
    }

    // The server stops: open connections end now rather than at their idle time, then the
    // workers are joined.
    void ShutDown() {
        std::unique_ptr<httplib::ThreadPool> workers;
        {
            std::lock_guard lock(mutex);
            for (auto& [id, c] : open) {
                Uncount(c);
                ::shutdown(c.sock, SHUT_RDWR);
            }
            workers = std::move(pool);
        }
        if (workers) workers->shutdown();
    }

    static constexpr int kKeepAliveMax = 10000;  // requests on one connection before it closes
    struct Dropped {};
};

BackendHttpServer::BackendHttpServer(BackendService& service, Options options)
    : impl_(std::make_unique<Impl>(service, std::move(options))) {
    auto& svr = impl_->server;
    svr.new_task_queue = [this] { return new Impl::AdmitQueue(*impl_); };
    svr.set_payload_max_length(ServiceLimits::kMaxBodyBytes);
    svr.set_socket_options([this](socket_t sock) {
        // Not the library's default, which shares the port with any other server on it: two
        // servers over two databases would split the players between them unnoticed.
        int one = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (impl_->options.sharePort) ::setsockopt(sock, SOL_SOCKET, SO_REUSEPORT, &one, sizeof one);
        impl_->listenSocket = sock;
    });
    svr.set_read_timeout(10, 0);
    svr.set_write_timeout(10, 0);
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
    errno = 0;
    if (port == 0) port = impl_->server.bind_to_any_port(o.host);
    else if (!impl_->server.bind_to_port(o.host, port)) port = -1;
    const int error = errno;
    if (port <= 0) {
        const std::string where = o.host + ":" + std::to_string(o.port);
        if (error == EADDRINUSE)
            throw std::runtime_error("cannot listen on " + where +
                                     ": another program is listening on that port (start with --share-port to share it)");
        throw std::runtime_error("cannot listen on " + where + (error ? std::string(": ") + std::strerror(error) : ""));
    }
    // The HTTP library listens with a queue of 5 pending connections; many clients connecting at
    // once would wait for the kernel's retries. Listening again only lengthens the queue.
    if (impl_->listenSocket >= 0) ::listen(impl_->listenSocket, 1024);
    return port;
}

void BackendHttpServer::Serve() { impl_->server.listen_after_bind(); }
void BackendHttpServer::Stop() {
    std::lock_guard lock(impl_->stopMutex);
    if (impl_->stopped) return;
    impl_->stopped = true;
    if (impl_->server.is_running()) impl_->server.stop();
    // The library stops only a server that runs already: one whose Serve has not begun yet ends
    // as soon as it does, its socket refusing to accept.
    else if (impl_->listenSocket >= 0) ::shutdown(impl_->listenSocket, SHUT_RDWR);
}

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
