#pragma once
// Platform facts about the device the game runs on.
#include <string>

namespace engine {

class Device {
public:
    // A random id of this installation: 32 lowercase hexadecimal characters, made on first use and
    // kept in the file "device-id" of the persistent data folder, so later runs give the same id.
    // A damaged or empty file is set aside and replaced by a new id.
    static std::string UniqueIdentifier();

    // The operating system and the machine, as the system names them ("Linux 6.1.0", "x86_64").
    static std::string operatingSystem();
    static std::string deviceModel();

    // Name of the graphics device; the front end sets it from its renderer.
    static std::string graphicsDeviceName;
    // Motion sensors: none unless the front end (or a test) says so.
    static bool supportsGyroscope;
    static bool supportsAccelerometer;

    // Forgets the id read in this run; the next call reads the file again.
    static void ResetForTests();
};

} // namespace engine
