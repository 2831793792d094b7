// The registration unit of the player state, the economy and the game balance: their
// class-level state. The balance goes back first, so that the hit values read its defaults.
#include "core/GameModule.h"
#include "state/BiomeCosts.h"
#include "state/BrelvoxCoreGameBalance.h"
#include "state/GameBalance.h"
#include "state/GameBalanceBaseController.h"
#include "state/GameDataReset.h"
#include "state/StatController.h"

namespace {

void ResetState() {
    GameBalance::ResetForTests();
    GameData::ResetForTests();
    StatController::ResetForTests();
    BiomeCosts::ClearData();
    BrelvoxCoreGameBalance::ResetForTests();
    GameBalanceBaseController::ResetForTests();
}

} // namespace

extern const GameModule kStateModule{
    .name = "state",
    .resetState = ResetState,
};
