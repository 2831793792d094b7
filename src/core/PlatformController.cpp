#include "core/PlatformController.h"

#include <fstream>

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/text/Format.h"

namespace {
constexpr const char* kDefaultAddressFile = "/sys/class/net/wlan0/address";
constexpr const char* kNoAddress = "00000000000000000000000000000000";

std::string PlatformSecureId() { return engine::Device::UniqueIdentifier(); }

std::string RemoveAll(std::string text, char c) {
    std::erase(text, c);
    return text;
}
} // namespace

std::function<std::string()> PlatformController::secureDeviceId = PlatformSecureId;
std::string PlatformController::networkAddressFile = kDefaultAddressFile;

std::string PlatformController::GetAppBuildNumber() { return std::to_string(engine::Application::versionCode); }

std::string PlatformController::DeviceID() {
    std::string id = secureDeviceId ? secureDeviceId() : std::string();
    if (!id.empty()) return id;
    // The first line of the Wi-Fi address file; a file that cannot be opened, or that has no line
    // at all, gives the zeros (the backend login treats an all-zero id as no id).
    std::string line = kNoAddress;
    std::ifstream in(networkAddressFile);
    std::string first;
    if (in && std::getline(in, first)) {
        if (!first.empty() && first.back() == '\r') first.pop_back();
        line = first;
    }
    return RemoveAll(line, ':');
}

bool PlatformController::IsLowEndGraphicsDevice() {
    return engine::Device::graphicsDeviceName.find("GC1000") != std::string::npos;
}

int32_t PlatformController::BundleAppVersionToInt(const std::string& appVersionString) {
    // Read with the runtime's integer parse, so surrounding blanks and a sign are accepted, as
    // version texts from older builds may carry them.
    return engine::text::ParseInt32(RemoveAll(appVersionString, '.')).value_or(-1);
}

void PlatformController::ResetForTests() {
    secureDeviceId = PlatformSecureId;
    networkAddressFile = kDefaultAddressFile;
}
