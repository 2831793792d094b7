#pragma once
// The platforms the game can run on; saves record the one that wrote them.
#include <cstdint>

#include "engine/Enum.h"

namespace engine {

#define TW_RUNTIME_PLATFORM_MEMBERS(X) X(Unknown, 0) X(LinuxPlayer, 1) X(WindowsPlayer, 2) X(OSXPlayer, 3) X(Android, 4) X(IPhonePlayer, 5)
TW_ENUM(RuntimePlatform, int32_t, TW_RUNTIME_PLATFORM_MEMBERS)

// The platform this build runs on.
constexpr RuntimePlatform CurrentPlatform() { return RuntimePlatform::LinuxPlayer; }

} // namespace engine
