// The stand-in services of the outside SDKs are added here one per service as the game needs them.
namespace platform {
const char* ServicesName() { return "local"; }
} // namespace platform
