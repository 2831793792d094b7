#include "progression/MissionController.h"

#include <memory>

namespace {
std::unique_ptr<MissionController>& Single() {
    static std::unique_ptr<MissionController> instance;
    return instance;
}
} // namespace

MissionController* MissionController::Instance() {
    GenerateInstance();
    return Single().get();
}

void MissionController::GenerateInstance() {
    if (!Single()) Single() = std::make_unique<MissionController>();
}

bool MissionController::HasInstance() { return Single() != nullptr; }

void MissionController::ResetForTests() { Single().reset(); }
