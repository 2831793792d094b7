// The store's members of the save record, both ways side by side.
#include "store/StoreSave.h"

#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"
#include "store/EliteSubController.h"
#include "store/PickSyncController.h"

// The live subscription flag is stored as lastSessionSubscribed, and Restore puts it back into
// isSubscriber. A field added here needs its counterpart there.
void StoreSave::Capture(EncryptPrefs& r) {
    r.subLastDrawDate = EliteSubController::LastCollectDate;
    r.previousSubscriber = EliteSubController::previousSubscriber;
    r.lastSessionSubscribed = EliteSubController::isSubscriber;
    r.subStartDate = EliteSubController::subStartDate;
    r.subEndDate = EliteSubController::subEndDate;
    r.pickSinkBlocksLeft = PickSyncController::m_blocksLeft;
    r.pickSinkLastBlockEmpty = PickSyncController::m_LastBlockEmpty;
    r.pickSinkFreeRefills = PickSyncController::m_freeRefills;
    r.pickSyncPicks = PickSyncController::pickSyncBlocks;
}

void StoreSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase != HookPhase::After) return;
    // This call comes before the plain assignments, so the recorded values are the ones that stand
    // should it touch the same fields.
    EliteSubController::SetupFromSave(r.subLastDrawDate);
    EliteSubController::previousSubscriber = r.previousSubscriber;
    EliteSubController::isSubscriber = r.lastSessionSubscribed;
    EliteSubController::subStartDate = r.subStartDate;
    EliteSubController::subEndDate = r.subEndDate;
    PickSyncController::m_blocksLeft = r.pickSinkBlocksLeft;
    PickSyncController::m_LastBlockEmpty = r.pickSinkLastBlockEmpty;
    PickSyncController::m_freeRefills = r.pickSinkFreeRefills;
    PickSyncController::pickSyncBlocks = r.pickSyncPicks;
}

void StoreSave::ResetNewGame(HookPhase phase) {
    // Only the pick sink starts over with a new game; the subscription's dates and flags are left
    // as they are by this hook.
    if (phase == HookPhase::After) PickSyncController::Reset();
}
