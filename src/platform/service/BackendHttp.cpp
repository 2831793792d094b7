// The backend over HTTP. Sections:
//   server: the stream      - a connection's reads and writes under its request's deadlines
//   server: the connections - admitting, counting and dropping connections, serving each one
//   server: a request       - its body read under the caps, then the operation run
//   server: the socket      - the library's hooks, binding and stopping
//   client                  - HttpTransport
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
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/service/RequestBody.h"
#include "platform/service/ServiceJson.h"
#include "platform/service/TrustedProxies.h"

namespace platform::service {

Reply ConnectionFailedReply(const std::string& why) {
    const auto& e = BackendError::ConnectionFailed;
    return {0, json{{"code", 0}, {"error", e.name}, {"errorCode", e.code}, {"errorMessage", why}}.dump()};
}

// The HTTP library runs one connection at a time on each worker and reads with a timeout per
// read, so a client sending a byte a second would hold a worker for ever, and it inflates a body
// whole before its size is known. The server takes each accepted connection itself (on the
// accepting thread): it counts connections by address and in all, serves each on a worker of its
// own pool through a stream that keeps the request's deadlines, and reads each body itself.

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

// ---- server: the stream ----

// A connection's reads and writes with the limits of the request under way: the head must be in
// by one deadline and the whole request by another, its answer must be taken by the client
// within a third, and no read or write waits longer than the read or write timeout. A write that
// waits for a client not taking its answer tells `onWaiting`, so the connection counts as waiting
// on its client meanwhile (and may be closed to make room). Reads are buffered: the library reads
// the head a byte at a time.
class DeadlineStream final : public httplib::Stream {
public:
    // False when the connection was closed to make room.
    using OnWaiting = std::function<bool(bool waiting)>;

    DeadlineStream(int sock, SteadyClock::duration readTimeout, SteadyClock::duration writeTimeout,
                   SteadyClock::duration answerTime, OnWaiting onWaiting)
        : sock_(sock), readTimeout_(readTimeout), writeTimeout_(writeTimeout), answerTime_(answerTime),
          onWaiting_(std::move(onWaiting)) {}

    void StartRequest(SteadyClock::time_point headBy, SteadyClock::time_point requestBy) {
        headBy_ = headBy;
        requestBy_ = requestBy;
        headRead_ = false;
        headBytes_ = 0;
        answerBy_ = SteadyClock::time_point::max();
    }
    void HeadRead() { headRead_ = true; }
    bool Buffered() const { return at_ < size_; }
    // The library keeps every header line it reads: a head past the cap ends the connection, as
    // what follows it cannot be told from a next request.
    bool HeadTooLarge() const { return headBytes_ > kMaxHeadBytes; }

    bool is_readable() const override { return Buffered() || Poll(sock_, POLLIN, ReadWait()); }
    bool is_writable() const override { return Poll(sock_, POLLOUT, WriteWait()); }

    ssize_t read(char* ptr, size_t size) override {
        answerBy_ = SteadyClock::time_point::max();  // an answer begins with the first write after the request
        if (!Buffered()) {
            const auto wait = ReadWait();
            if (wait <= SteadyClock::duration::zero() || !Poll(sock_, POLLIN, wait)) return -1;
            ssize_t n;
            do n = ::recv(sock_, buffer_, sizeof buffer_, 0);
            while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            at_ = 0;
            size_ = static_cast<size_t>(n);
        }
        const size_t n = std::min(size, size_ - at_);
        if (!headRead_ && (headBytes_ += n) > kMaxHeadBytes) return -1;
        std::memcpy(ptr, buffer_ + at_, n);
        at_ += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (answerBy_ == SteadyClock::time_point::max()) answerBy_ = SteadyClock::now() + answerTime_;
        for (;;) {
            ssize_t n;
            do n = ::send(sock_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            while (n < 0 && errno == EINTR);
            if (n >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return n;
            // The client does not take the answer: until it does, the connection waits on it.
            const auto wait = WriteWait();
            if (wait <= SteadyClock::duration::zero() || !onWaiting_(true)) return -1;
            const bool ready = Poll(sock_, POLLOUT, wait);
            if (!onWaiting_(false) || !ready) return -1;
        }
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = PeerAddress(sock_, &port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { LocalAddress(sock_, ip, port); }
    socket_t socket() const override { return sock_; }

private:
    SteadyClock::duration ReadWait() const {
        const auto left = (headRead_ ? requestBy_ : headBy_) - SteadyClock::now();
        return std::min(left, readTimeout_);
    }
    SteadyClock::duration WriteWait() const {
        if (answerBy_ == SteadyClock::time_point::max()) return writeTimeout_;
        return std::min(answerBy_ - SteadyClock::now(), writeTimeout_);
    }

    static constexpr size_t kMaxHeadBytes = 64 * 1024;

    int sock_;
    SteadyClock::duration readTimeout_, writeTimeout_, answerTime_;
    OnWaiting onWaiting_;
    SteadyClock::time_point headBy_ = SteadyClock::time_point::max(), requestBy_ = SteadyClock::time_point::max();
    SteadyClock::time_point answerBy_ = SteadyClock::time_point::max();
    bool headRead_ = false;
    size_t headBytes_ = 0;
    char buffer_[4096];
    size_t at_ = 0, size_ = 0;
};

// ---- server: the connections ----

// The open connections, by id: the address whose share each counts against, and whether it
// waits on its client (idle, still sending a request, or not taking its answer) or is being
// answered.
struct OpenConnection {
    int sock;
    // The peer's address; for a trusted proxy the client its request under way names, and empty
    // between requests (a proxy's connection counts only in all).
    std::string address;
    bool trusted = false;
    bool waiting = true;
    bool dropped = false;
    SteadyClock::time_point waitingSince;
};

// What a worker knows of the connection it serves, for the request handler it runs on the same
// thread.
struct ServedConnection {
    DeadlineStream& stream;
    uint64_t id;
    bool trusted;
    bool closeAfterAnswer = false;  // what is left of the request cannot be told from a next one
};
thread_local ServedConnection* tServed = nullptr;

std::string HttpErrorBody(int status, const BackendErrorInfo& info, const std::string& why) {
    return json{{"code", status}, {"error", info.name}, {"errorCode", info.code}, {"errorMessage", why}}.dump();
}

// A short answer for a connection refused at the door, sent without waiting; the connection
// closes after it.
void Refuse(int sock, const std::string& why) {
    const std::string body = HttpErrorBody(BackendError::ServerBusy.httpStatus, BackendError::ServerBusy, why);
    const std::string answer = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: " +
                               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    (void)!::send(sock, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

// Every value of a header, in the order they came.
std::vector<std::string> HeaderValues(const httplib::Request& req, const char* name) {
    std::vector<std::string> values;
    const auto [from, to] = req.headers.equal_range(name);
    for (auto it = from; it != to; ++it) values.push_back(it->second);
    return values;
}

bool IsOperationName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

} // namespace

struct BackendHttpServer::Impl {
    BackendService& service;
    Options options;
    TrustedProxies proxies;
    int listenSocket = -1;
    std::mutex stopMutex;
    bool stopped = false;

    // The library's server, with its way of taking a connection replaced by ours.
    class Server final : public httplib::Server {
    public:
        explicit Server(Impl& impl) : impl_(impl) {}
        // Called on the accepting thread (the task queue runs it there at once).
        bool process_and_close_socket(socket_t sock) override { return impl_.Admit(sock); }
        void ServeConnection(int sock, uint64_t id, bool trusted) { impl_.Serve(*this, sock, id, trusted); }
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

    Impl(BackendService& s, Options o) : service(s), options(std::move(o)), proxies(options.trustedProxies) {
        if (options.threads < 1) options.threads = 1;
        if (options.maxConnections <= 0) options.maxConnections = options.threads;
        if (options.maxConnectionsPerAddress < 0) options.maxConnectionsPerAddress = 0;
    }

    int Held(const std::string& address) const {
        auto it = perAddress.find(address);
        return it == perAddress.end() ? 0 : it->second;
    }
    bool AtShare(const std::string& address) const {
        return options.maxConnectionsPerAddress > 0 && Held(address) >= options.maxConnectionsPerAddress;
    }

    bool Admit(int sock) {
        const std::string raw = PeerAddress(sock);
        const std::string peer = TrustedProxies::Normalized(raw).value_or(raw);
        const bool trusted = proxies.Trusts(peer);
        std::lock_guard lock(mutex);
        if (!pool) pool = std::make_unique<httplib::ThreadPool>(static_cast<size_t>(options.threads));
        // An address at its share makes room among its own connections (a client that opens a
        // new connection before the server has seen its old one close loses nothing by it). A
        // proxy's connections carry many clients: their requests count, each for its client.
        if (!trusted && AtShare(peer) && !DropLongestWaiting(&peer)) {
            Refuse(sock, "too many connections from " + peer);
            return false;
        }
        if (counted >= options.maxConnections && !DropLongestWaiting()) {
            Refuse(sock, "the server is busy");
            return false;
        }
        const uint64_t id = nextId++;
        open[id] = {sock, trusted ? std::string() : peer, trusted, true, false, SteadyClock::now()};
        if (!trusted) ++perAddress[peer];
        ++counted;
        pool->enqueue([this, sock, id, trusted] { server.ServeConnection(sock, id, trusted); });
        return true;
    }

    // Makes room: the connection (of that address, when given) that has waited longest on its
    // client goes. Caller holds the mutex.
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
        ForgetAddress(c);
    }
    void ForgetAddress(OpenConnection& c) {
        if (c.address.empty()) return;
        if (--perAddress[c.address] <= 0) perAddress.erase(c.address);
        c.address.clear();
    }

    // Whether the connection may go on: false once it was dropped to make room.
    bool SetWaiting(uint64_t id, bool waiting) {
        std::lock_guard lock(mutex);
        auto it = open.find(id);
        if (it == open.end() || it->second.dropped) return false;
        it->second.waiting = waiting;
        if (waiting) it->second.waitingSince = SteadyClock::now();
        return true;
    }
    // Between requests: a proxy's connection stops counting for the client of its last request.
    bool AwaitNextRequest(uint64_t id) {
        std::lock_guard lock(mutex);
        auto it = open.find(id);
        if (it == open.end() || it->second.dropped) return false;
        if (it->second.trusted) ForgetAddress(it->second);
        it->second.waiting = true;
        it->second.waitingSince = SteadyClock::now();
        return true;
    }

    enum class Share { Counted, Busy, Dropped };
    // A proxy's request counts against its client's share while it runs; at the share, the
    // client's connection that has waited longest on it makes room.
    Share CountForClient(uint64_t id, const std::string& client) {
        std::lock_guard lock(mutex);
        auto it = open.find(id);
        if (it == open.end() || it->second.dropped) return Share::Dropped;
        if (AtShare(client) && !DropLongestWaiting(&client)) return Share::Busy;
        it->second.address = client;
        ++perAddress[client];
        return Share::Counted;
    }

    void Serve(Server& svr, int sock, uint64_t id, bool trusted) {
        const auto& o = options;
        int one = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        DeadlineStream strm(sock, std::chrono::seconds(10), std::chrono::seconds(10), Seconds(o.writeSeconds),
                            [this, id](bool waiting) { return SetWaiting(id, waiting); });
        ServedConnection served{strm, id, trusted};
        tServed = &served;
        for (int count = kKeepAliveMax; count > 0 && svr.Running(); --count) {
            if (!AwaitNextRequest(id)) break;
            // The next request, or the end of the connection.
            if (!strm.Buffered() && !Poll(sock, POLLIN, Seconds(o.idleSeconds))) break;
            const auto first = SteadyClock::now();
            strm.StartRequest(first + Seconds(o.headerSeconds), first + Seconds(o.requestSeconds));
            served.closeAfterAnswer = false;
            bool closed = false;
            const bool ok = svr.Process(strm, count == 1, closed, [&](httplib::Request&) { strm.HeadRead(); });
            if (!ok || closed || served.closeAfterAnswer || strm.HeadTooLarge()) break;
        }
        tServed = nullptr;
        {
            std::lock_guard lock(mutex);
            if (auto it = open.find(id); it != open.end()) {
                Uncount(it->second);
                open.erase(it);
            }
        }
        // Closed only once it is off the list: its number may go to a new connection at once, and
        // a drop meant for this one must not reach that one.
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }

    // ---- server: a request ----

    // Every request is answered here, before the library would read its body its own way: the
    // body is read with the caps, and the operation runs only once all of it is in.
    void Answer(const httplib::Request& req, httplib::Response& res) {
        ServedConnection* served = tServed;
        const bool hasBody = req.has_header("Transfer-Encoding") ||
                             (req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0");
        auto refuse = [&](int status, const BackendErrorInfo& info, const std::string& why, bool close) {
            res.status = status;
            res.set_content(HttpErrorBody(status, info, why), "application/json");
            if (close && served) {
                served->closeAfterAnswer = true;
                res.set_header("Connection", "close");
            }
        };
        constexpr std::string_view kPrefix = "/api/";
        const std::string_view path = req.path;
        const std::string_view op = path.substr(0, kPrefix.size()) == kPrefix ? path.substr(kPrefix.size()) : std::string_view();
        if (req.method != "POST" || !IsOperationName(op))
            return refuse(404, BackendError::UnknownOperation, "no such operation", hasBody);
        if (!served) return refuse(500, BackendError::StoreUnavailable, "the request reached no connection", true);
        if (served->trusted) {
            if (const auto client = proxies.ClientOf(HeaderValues(req, "X-Forwarded-For"))) {
                const Share share = CountForClient(served->id, *client);
                if (share == Share::Busy) return refuse(503, BackendError::ServerBusy, "too many connections from " + *client, true);
                if (share == Share::Dropped) return refuse(503, BackendError::ServerBusy, "the server is busy", true);
            }
        }
        const RequestBody body = RequestBody::Read(
            {HeaderValues(req, "Content-Length"), HeaderValues(req, "Transfer-Encoding"), HeaderValues(req, "Content-Encoding")},
            ServiceLimits::kMaxBodyBytes, [served](char* to, size_t size) { return served->stream.read(to, size); });
        if (body.status)
            return refuse(body.status, body.status == 413 ? BackendError::RequestTooLarge : BackendError::InvalidParams, body.text, true);
        // Dropped to make room while its request came in: it must not run now, or its client
        // would never hear that it did.
        if (!SetWaiting(served->id, false)) return refuse(503, BackendError::ServerBusy, "the server is busy", true);
        Reply reply = service.Call(op, req.get_header_value(kTicketHeader), body.text);
        res.status = reply.status;
        res.body = std::move(reply.body);  // an answer may be megabytes: not copied once more
        res.set_header("Content-Type", "application/json");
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
};

// ---- server: the socket ----

BackendHttpServer::BackendHttpServer(BackendService& service, Options options)
    : impl_(std::make_unique<Impl>(service, std::move(options))) {
    auto& svr = impl_->server;
    svr.new_task_queue = [this] { return new Impl::AdmitQueue(*impl_); };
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
    svr.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        impl_->Answer(req, res);
        return httplib::Server::HandlerResponse::Handled;
    });
    // What the HTTP layer refuses by itself (malformed requests) is answered in the service's
    // own form too.
    svr.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;  // our own answer
        const BackendErrorInfo& info = res.status == 413   ? BackendError::RequestTooLarge
                                       : res.status == 404 ? BackendError::UnknownOperation
                                                           : BackendError::InvalidParams;
        res.set_content(HttpErrorBody(res.status, info, "the request was refused (HTTP " + std::to_string(res.status) + ")"),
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
    Headers headers;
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

HttpTransport::HttpTransport(std::string baseUrl, int timeoutSeconds, Headers headers) : impl_(std::make_unique<Impl>()) {
    impl_->baseUrl = std::move(baseUrl);
    impl_->timeout = timeoutSeconds;
    impl_->headers = std::move(headers);
}

HttpTransport::~HttpTransport() = default;

Reply HttpTransport::Send(std::string_view operation, std::string_view ticket, std::string_view body) {
    auto client = impl_->Take();
    if (!client->is_valid()) return ConnectionFailedReply("not a backend address: " + impl_->baseUrl);
    httplib::Headers headers(impl_->headers.begin(), impl_->headers.end());
    if (!ticket.empty()) headers.emplace(kTicketHeader, std::string(ticket));
    auto res = client->Post("/api/" + std::string(operation), headers, body.data(), body.size(), "application/json");
    if (!res) return ConnectionFailedReply("the backend at " + impl_->baseUrl + " did not answer: " + httplib::to_string(res.error()));
    Reply reply{res->status, res->body};
    impl_->GiveBack(std::move(client));
    return reply;
}

} // namespace platform::service
