#pragma once
// The backend over HTTP: `BackendHttpServer` puts a BackendService on a socket (POST
// /api/<Operation>, the ticket in "X-Session-Ticket", JSON both ways), `HttpTransport` is the
// client side that gives the same Reply the service would. Bodies over the service's limit are
// refused before they are read whole; every answer, errors of the HTTP layer too, is JSON.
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
        // Each open connection holds a thread while it is kept alive: more than the clients.
        int threads = 256;
    };
    BackendHttpServer(BackendService& service, Options options);
    ~BackendHttpServer();

    // Binds the socket; the port bound. Throws std::runtime_error when it cannot.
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
