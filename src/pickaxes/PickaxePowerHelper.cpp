/*
 * Listens to the power meter's state event from Start to OnDestroy and passes on only Active and
 * End to the bound actions, so the other five states raise nothing.
 */
#include "pickaxes/PickaxePowerHelper.h"

#include "engine/Delegate.h"

using PPC = PickaxePowerController;

void PickaxePowerHelper::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &PickaxePowerHelper::OnPowerState));
}

void PickaxePowerHelper::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &PickaxePowerHelper::OnPowerState));
}

void PickaxePowerHelper::OnPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::End) OnPickaxePowerEnd.Invoke();
    else if (state == PPC::PowerState::Active) OnPickaxePowerActive.Invoke();
}
