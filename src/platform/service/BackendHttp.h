#pragma once
// The backend over HTTP: `BackendHttpServer` puts a BackendService on a socket (POST
// /api/<Operation>, the ticket in "X-Session-Ticket", JSON both ways), `HttpTransport` is the
// client side that gives the same Reply the service would. Bodies over the service's limit are
// refused before they are read whole; every answer, errors of the HTTP layer too, is JSON.
// A connection holds a worker while it is open, so the server bounds what a client can hold:
// deadlines for a request's head and for the whole request, an idle time for kept-alive
// connections, and caps on connections per client address and in all; when all are taken, the
// connection that has waited longest for its next request makes way for a new one.
#include <memory>
#include <string>
#include <string_view>

#include "platform/service/BackendService.h"

namespace platform::service {

class BackendHttpServer {
public:
    struct Options {
        std::string host = "127.0.0.1";  // loopback unless asked otherwise
        int port = 8765;                 // 0: any free port
        // Connections served at once: each open connection holds one while it is kept alive.
        int threads = 256;
        // Open connections in all (0: as many as threads) and from one client address.
        int maxConnections = 0;
        int maxConnectionsPerAddress = 32;
        // From a request's first byte: its request line and headers, and all of it, body included.
        double headerSeconds = 10;
        double requestSeconds = 30;
        // How long a kept-alive connection may wait for its next request.
        double idleSeconds = 5;
        // Share the port with other servers (SO_REUSEPORT); otherwise a port in use is refused.
        bool sharePort = false;
    };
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
    // `baseUrl` like "http://127.0.0.1:8765".
    explicit HttpTransport(std::string baseUrl, int timeoutSeconds = 10);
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
