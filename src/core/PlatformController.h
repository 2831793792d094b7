#pragma once
// Questions about the device and the build: build number, device id, low-end graphics, and the
// store this build is for. Holds no state of its own.
#include <cstdint>
#include <functional>
#include <string>

class PlatformController {
public:
    // The installed app's version code as decimal text.
    static std::string GetAppBuildNumber();
    // The device id: the platform's secure id when it has one, else the Wi-Fi hardware address
    // without its colons, else 32 zeros. Never fails.
    static std::string DeviceID();
    // True when the graphics device's name contains "GC1000".
    static bool IsLowEndGraphicsDevice();
    static std::string GetPlatformString() { return "googleplay"; }
    static int32_t GetPlatformInt() { return 1; }  // the number that goes with "googleplay"
    // "4.18.3" gives 4183 (the dots dropped; 4.1.83 gives 4183 too); -1 when that is not an integer.
    static int32_t BundleAppVersionToInt(const std::string& appVersionString);

    // Where DeviceID looks; tests point them elsewhere.
    static std::function<std::string()> secureDeviceId;  // engine::Device::UniqueIdentifier
    static std::string networkAddressFile;               // "/sys/class/net/wlan0/address"
    static void ResetForTests();
};
