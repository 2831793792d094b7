#include "bosses/MobControllerNew.h"

#include <string>

#include "core/StandInCalls.h"
#include "engine/Enum.h"

void MobControllerNew::ClearAllMobs() { TW_STAND_IN("MobControllerNew.ClearAllMobs"); }

bool MobControllerNew::IsMobActive() {
    TW_STAND_IN("MobControllerNew.IsMobActive");
    return false;
}

void MobControllerNew::SummonMobFromStore() { TW_STAND_IN("MobControllerNew.SummonMobFromStore"); }

void MobControllerNew::SummonMob(MobType mobType, int32_t quantity, bool force, float /*delaySeconds*/) {
    TW_STAND_IN("MobControllerNew.SummonMob",
                std::string(engine::EnumName(mobType)) + " x" + std::to_string(quantity) + (force ? ", forced" : ""));
}

void MobControllerNew::BlockDropAnimation(BlockIndex block, int32_t count, engine::Vector2) {
    TW_STAND_IN("MobControllerNew.BlockDropAnimation", std::string(engine::EnumName(block)) + " x" + std::to_string(count));
}
