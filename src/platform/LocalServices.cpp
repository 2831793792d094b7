#include "platform/LocalServices.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "platform/Service.h"
#include "platform/ServiceBackend.h"

namespace platform {

void InstallLocalServices(const std::string& dataFolder, const std::string& backendUrl) {
    const std::string url = backendUrl.empty() ? engine::PlayerPrefs::GetString("BackendUrl", "") : backendUrl;
    if (!url.empty()) {
        Service<Backend>::Install(ServiceBackend::OverHttp(url));
        engine::Debug::Log("Backend: the server at " + url);
        return;
    }
    try {
        Service<Backend>::Install(ServiceBackend::Embedded(dataFolder, engine::Application::DataPath() + "/backend"));
    } catch (const std::exception& e) {
        // The game still runs, as it would with the service out of reach; the file is left as it is.
        engine::Debug::LogError(std::string("Backend: the embedded backend cannot start: ") + e.what());
    }
}

} // namespace platform
