/*
 * Listens to mob defeats from Start to OnDestroy and answers each with the next creep of the
 * chain, worked out from the defeated mob's record.
 */
#include "mining/DominatingDeviceOfIronScript.h"

#include <algorithm>

#include "bosses/MobControllerNew.h"
#include "bosses/MobData.h"

namespace {
// Start and OnDestroy both build the delegate here, so Remove is given the same object and method
// as Add.
engine::Delegate<void(MobType)> DefeatHandler(DominatingDeviceOfIronScript* s) {
    return engine::Delegate<void(MobType)>(s, &DominatingDeviceOfIronScript::CheckLastMobDefeated);
}
} // namespace

std::optional<MobType> DominatingDeviceOfIronScript::NextInChain(MobType defeated, const std::vector<MobType>& mobsReplaced) {
    // Tested first, so a mob that stands in for a Creep gives an IronCreep even if its own kind is
    // GoldCreep.
    if (defeated == MobType::Creep || std::find(mobsReplaced.begin(), mobsReplaced.end(), MobType::Creep) != mobsReplaced.end())
        return MobType::IronCreep;
    if (defeated == MobType::IronCreep) return MobType::GoldCreep;
    if (defeated == MobType::GoldCreep) return MobType::DiamondCreep;
    return std::nullopt;
}

void DominatingDeviceOfIronScript::CheckLastMobDefeated(MobType mobDefeated) {
    // A kind whose record is not loaded summons nothing.
    const std::shared_ptr<MobData> data = MobControllerNew::GetMobData(mobDefeated);
    if (!data) return;
    if (const auto next = NextInChain(data->MobType, data->MobsReplaced)) MobControllerNew::SummonMob(*next, 1, false, 0.0f);
}

void DominatingDeviceOfIronScript::Start() {
    // Removing first keeps a repeated Start from subscribing twice, which would summon two mobs
    // per defeat.
    MobControllerNew::OnMobDefeated.Remove(DefeatHandler(this));
    MobControllerNew::OnMobDefeated.Add(DefeatHandler(this));
}

void DominatingDeviceOfIronScript::OnDestroy() { MobControllerNew::OnMobDefeated.Remove(DefeatHandler(this)); }
