#pragma once
// The backend over HTTP: `BackendHttpServer` puts a BackendService on a socket (POST
// /api/<Operation>, the ticket in "X-Session-Ticket", JSON both ways), `HttpTransport` is the
// client side that gives the same Reply the service would. Bodies over the service's limit are
// refused before they are read whole, and a compressed body as soon as it decodes past the
// limit; every answer, errors of the HTTP layer too, is JSON. A connection holds a worker while
// it is open, so the server bounds what a client can hold: deadlines for a request's head, for
// the whole request and for taking its answer, an idle time for kept-alive connections, and caps
// on connections per client address and in all; when all are taken, the connection that has
// waited longest on its client (for a request, the rest of one, or to take an answer) makes way.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/service/BackendService.h"

namespace platform::service {

class BackendHttpServer {
public:
    struct Options {
        std::string host = "127.0.0.1";  // loopback unless asked otherwise
        int port = 8765;                 // 0: any free port
        // Connections served at once: each open connection holds one while it is kept alive.
        int threads = 256;
        // Open connections in all (0: as many as threads) and from one client address (0: no
        // cap of its own). Players behind one NAT share an address: a household stays well under.
        int maxConnections = 0;
        int maxConnectionsPerAddress = 128;
        // From a request's first byte: its request line and headers, and all of it, body included.
        double headerSeconds = 10;
        double requestSeconds = 30;
        // From an answer's first byte: how long its client may take to read all of it.
        double writeSeconds = 30;
        // How long a kept-alive connection may wait for its next request.
        double idleSeconds = 5;
        // Proxies in front of the server ("10.0.0.5", "10.0.0.0/8"): their connections are
        // counted only in all, and each of their requests against the share of the client their
        // X-Forwarded-For names. Anyone else's X-Forwarded-For is ignored.
        std::vector<std::string> trustedProxies = {};
        // Share the port with other servers (SO_REUSEPORT); otherwise a port in use is refused.
        bool sharePort = false;
    };
    // Throws std::invalid_argument when a trusted proxy is no address or range.
    BackendHttpServer(BackendService& service, Options options);
    ~BackendHttpServer();

    // Binds the socket; the port bound. Throws std::runtime_error when it cannot, saying so when
    // another program holds the port.
    int Bind();
    // Serves until Stop (from any thread).
    void Serve();
    void Stop();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

class HttpTransport {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    // `baseUrl` like "http://127.0.0.1:8765"; `headers` go with every request (a load test plays
    // a proxy's clients with X-Forwarded-For).
    explicit HttpTransport(std::string baseUrl, int timeoutSeconds = 10, Headers headers = {});
    ~HttpTransport();
    // Blocking; safe from several threads at once (each takes a connection of its own).
    Reply Send(std::string_view operation, std::string_view ticket, std::string_view body);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The answer for a request that never reached the backend or whose answer could not be read.
Reply ConnectionFailedReply(const std::string& why);

} // namespace platform::service
