#include "mining/DominatingDeviceOfIronScript.h"

#include <algorithm>

#include "bosses/MobControllerNew.h"
#include "core/StandInCalls.h"

std::optional<MobType> DominatingDeviceOfIronScript::NextInChain(MobType defeated, const std::vector<MobType>& mobsReplaced) {
    if (defeated == MobType::Creep || std::find(mobsReplaced.begin(), mobsReplaced.end(), MobType::Creep) != mobsReplaced.end())
        return MobType::IronCreep;
    if (defeated == MobType::IronCreep) return MobType::GoldCreep;
    if (defeated == MobType::GoldCreep) return MobType::DiamondCreep;
    return std::nullopt;
}

void DominatingDeviceOfIronScript::CheckLastMobDefeated(MobType mobDefeated) {
    // The mobs' records (which kinds a variant replaces) arrive with the mobs; until then only the
    // plain kinds chain.
    TW_STAND_IN("MobControllerNew.GetMobData");
    if (const auto next = NextInChain(mobDefeated, {})) MobControllerNew::SummonMob(*next, 1, false, 0.0f);
}
