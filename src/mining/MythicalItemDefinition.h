#pragma once
// One mythical machine as the controller keeps it and the screens see it: its picture, template
// and scene object, price per level, the player's level and its text terms. A plain value copied
// out of the table, changed and written back whole.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "mining/MythicalStruct.h"
#include "state/GameBalance.h"

namespace engine {
class Template;
}

enum class MythicalDeltaEnumStruct : int32_t { None = 0, Integer = 1, Float = 2 };

struct MythicalDeltaStruct {
    int32_t IntDelta = 0;
    float FloatDelta = 0;
    MythicalDeltaEnumStruct TypeOfDelta = MythicalDeltaEnumStruct::None;
};

struct MythicalItemDefinition {
    std::string Icon;
    MythicalPPSItemType Type{};
    std::shared_ptr<engine::Template> GameObjectToSpawn;
    engine::Handle<engine::GameObject> GameObjectInstance;
    bool isGameObjectActivated = false;
    MythicalBalanceStruct balanceDef{};
    MythicalStruct playerData{};
    std::string TitleTermKey, DescriptionTermKey, DeltaTermKey, ParamKey;

    MythicalDeltaStruct GetParamValuesOfLevel(int32_t level) const;
};

