#pragma once
// A `tunnelwight-backend` process started by a tool (the load test, the durability test): it
// listens on a free loopback port, which is read from the line it prints once it listens.
#include <sys/types.h>

#include <string>
#include <vector>

namespace platform::service {

class BackendProcess {
public:
    BackendProcess() = default;
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;
    ~BackendProcess() { Stop(); }

    // Starts `program --store store --listen 127.0.0.1:0` plus `extraArgs`; false when it did
    // not start or never said where it listens.
    bool Start(const std::string& program, const std::string& store, const std::vector<std::string>& extraArgs = {});
    // SIGTERM and wait (an orderly stop), or SIGKILL and wait (a crash).
    void Stop();
    void Kill();

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void End(int signal);
    pid_t pid_ = -1;
    int port_ = 0;
};

} // namespace platform::service
