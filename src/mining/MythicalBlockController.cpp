#include "mining/MythicalBlockController.h"

#include "core/StandInCalls.h"
#include "core/Localizer.h"
#include "engine/Enum.h"
#include "mining/MythicalItemDefinition.h"
#include "state/GameData.h"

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

const std::map<MythicalPPSItemType, MythicalItemDefinition>& MythicalBlockController::MythicalItemDefinitions() {
    TW_STAND_IN("MythicalBlockController.MythicalItemDefinitions");
    static std::map<MythicalPPSItemType, MythicalItemDefinition> table;
    table.clear();
    for (MythicalPPSItemType type : engine::EnumValues<MythicalPPSItemType>()) {
        MythicalItemDefinition d;
        d.Type = type;
        d.Icon = "Textures/Items/Mythical/" + std::string(engine::EnumName(type));
        if (auto it = GameBalance::gameBalance->mythicItemBalance.find(type); it != GameBalance::gameBalance->mythicItemBalance.end())
            d.balanceDef = it->second;
        d.playerData.Type = type;
        for (const MythicalStruct& m : saved_)
            if (m.Type == type) d.playerData.Level = m.Level;
        d.TitleTermKey = Localizer::GetTermKey(type).value_or("");
        table[type] = d;
    }
    return table;
}

bool MythicalBlockController::CanUpgradeItem(MythicalPPSItemType itemType) {
    TW_STAND_IN("MythicalBlockController.CanUpgradeItem", std::string(engine::EnumName(itemType)));
    return false;
}

double MythicalBlockController::GetAdditionalPPSForMythicalItemNextLevel(MythicalPPSItemType, int32_t) {
    TW_STAND_IN("MythicalBlockController.GetAdditionalPPSForMythicalItemNextLevel");
    return 0.0;
}

void MythicalBlockController::UpgradeMythicItem(MythicalPPSItemType itemType) {
    TW_STAND_IN("MythicalBlockController.UpgradeMythicItem", std::string(engine::EnumName(itemType)));
    GameData::updatePPS();
}
