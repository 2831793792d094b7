/*
 * Shortens the wait for the next boss summon when the power becomes active, and opens the panel
 * first.
 */
#include "powers/SonoChronPickaxeScript.h"

#include "bosses/BossControllerNew.h"
#include "chests/ui/UIChestDiscover.h"
#include "engine/Delegate.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

void SonoChronPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &SonoChronPickaxeScript::CheckPickaxePower));
}

void SonoChronPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &SonoChronPickaxeScript::CheckPickaxePower));
}

void SonoChronPickaxeScript::CheckPickaxePower(PPC::PowerState state) {
    // With less than a second left the power leaves both panel and timer alone.
    if (state != PPC::PowerState::Active || BossControllerNew::bossSummonTimerRemaining < 1) return;
    if (UIChestDiscover* panel = UIChestDiscover::Instance()) panel->Show();
    // The summon's wait never goes below nothing.
    BossControllerNew::SetTimer(BossControllerNew::bossSummonTimerRemaining - kSecondsTaken);
}
