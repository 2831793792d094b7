#include "platform/LocalServices.h"

namespace platform {

void InstallLocalServices(const std::string& /*dataFolder*/) {
    // The backend stays offline until its embedded implementation is installed here.
}

} // namespace platform
