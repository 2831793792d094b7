/*
 * Adds one to the BlockAdder stat while the Fire power runs. The power event drives it: Active
 * sets the modifier under the Pickaxe::Fire key, and End takes it off by the same key.
 */
#include "powers/FirePickaxeScript.h"

#include "pickaxes/Pickaxe.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/StatController.h"

using PPC = PickaxePowerController;

void FirePickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &FirePickaxeScript::CheckPickaxePower));
}

void FirePickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &FirePickaxeScript::CheckPickaxePower));
    // Destroyed in mid-power, the script no longer hears End, so the bonus has to come off here or
    // it would outlast the pickaxe.
    StatController::RemoveStatModifier(Stat::BlockAdder, Pickaxe::Fire);
}

void FirePickaxeScript::CheckPickaxePower(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StatController::UpdatePlayerStat(Stat::BlockAdder, Pickaxe::Fire, 1.0f);
    else if (state == PPC::PowerState::End) StatController::RemoveStatModifier(Stat::BlockAdder, Pickaxe::Fire);
}
