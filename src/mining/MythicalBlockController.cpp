#include "mining/MythicalBlockController.h"

#include "core/StandInCalls.h"

std::string MythicalBlockController::GenerateRealStringFromSerializing(const std::vector<MythicalStruct>& items) {
    std::string out;
    for (const auto& m : items) out += std::to_string(m.Level) + std::string(engine::EnumName(m.Type));
    return out;
}

std::string MythicalBlockController::GenerateStringFromSerializing() {
    return "xEEsAoCaA2QTqpOoast0vQj8VMtbYo9Mqb5jZMQObDDMOTsoYtxqAYfwFBHPl8KsLcsf1YaHxpFjttuDDekSEU2aC13Fa61ESYhD1NfFPb9jTo6z5xcIcQPz";
}

double MythicalBlockController::GetTotalMythicalPPSItemValues() {
    TW_STAND_IN("MythicalBlockController.GetTotalMythicalPPSItemValues");
    return 0.0;
}

void MythicalBlockController::Reset() {
    TW_STAND_IN("MythicalBlockController.Reset");
    saved_.clear();
}
