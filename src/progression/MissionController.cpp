#include "progression/MissionController.h"

#include <memory>

#include "engine/text/Format.h"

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

std::string MissionController::GenerateHashString(const std::vector<MissionGoalSaveData>& goals) {
    std::string out;
    for (const auto& g : goals)
        out += g.enumID + engine::text::FormatDouble(g.progress) + engine::text::FormatDouble(g.startProgress);
    return out;
}
