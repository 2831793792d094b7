/*
 * Starts a drilling machine with the ability and tells it to stop when the ability goes on
 * cooldown. ActivateAbility creates the machine from its template and hands it the damage and a
 * pointer back to this ability; CheckState later reaches it through drillInstance.
 */
#include "abilities/Drill.h"

#include <string>

#include "abilities/AbilityTables.h"
#include "abilities/DrillObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "pickaxes/PickaxeController.h"

using namespace ability_tables;

namespace {
engine::Delegate<void(Ability::AbilityState, Ability::AbilityState)> StateHandler(Drill* d) { return {d, &Drill::CheckState}; }
} // namespace

Drill::Drill(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::Drill, ::Rarity::Common, 15);
    FillLevelTable({{AbilityStatType::Duration, Steps(15, 15, 5)}}, kCards15);
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::Duration, 120}};
}

Drill::~Drill() { OnAbilityStateChange.Remove(StateHandler(this)); }

bool Drill::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    OnAbilityStateChange.Remove(StateHandler(this));
    OnAbilityStateChange.Add(StateHandler(this));
    auto tmpl = engine::Resources::Load<engine::Template>(kTemplatePath);
    engine::GameObject* go = tmpl ? engine::GameObject::Instantiate(*tmpl) : nullptr;
    drillInstance = go ? go->GetComponent<DrillObject>() : nullptr;
    // The base activation has already gone through here, so a missing machine is logged and the
    // method still returns true.
    if (!drillInstance) {
        engine::Debug::LogError(std::string("Drill: no template ") + kTemplatePath);
        return true;
    }
    drillInstance->DamageForDrill = PickaxeController::GetMaxDamage();
    // DrillObject::ActivateDrill reads Duration through this pointer, so it has to be set before
    // the machine's Start.
    drillInstance->drillAbility = this;
    return true;
}

void Drill::CheckState(AbilityState oldState, AbilityState newState) {
    if (oldState != AbilityState::InUse || newState != AbilityState::OnCoolDown) return;
    OnAbilityStateChange.Remove(StateHandler(this));
    // The handle gives null once the machine has sunk and been destroyed.
    if (DrillObject* drill = drillInstance.get()) drill->EndDrill();
}
