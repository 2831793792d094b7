#include "platform/Backend.h"

#include "engine/MainThreadQueue.h"

namespace platform {

namespace {

class OfflineBackend final : public Backend {
public:
    // Refused at once: there is no request to wait for.
    void Login(const LoginRequest&, LoginCallback, ErrorCallback onError) override {
        if (onError) onError({0, "no backend service"});
    }
    bool IsClientLoggedIn() const override { return false; }
    void ExecuteFunction(const std::string& name, const std::string&, FunctionCallback, ErrorCallback onError) override {
        engine::MainThreadQueue::Enqueue([name, onError] {
            if (onError) onError({0, "no backend service for " + name});
        });
    }
};

} // namespace

Backend& Backend::Offline() {
    static OfflineBackend offline;
    return offline;
}

} // namespace platform
