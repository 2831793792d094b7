// The registration unit of the store, rewarded ads and offers: the state their stand-ins keep.
#include "core/GameModule.h"
#include "store/AdsController.h"
#include "store/EliteSubController.h"
#include "store/IAPController.h"
#include "store/PickSyncController.h"

namespace {
void ResetState() {
    PickSyncController::ResetForTests();
    EliteSubController::ResetForTests();
    IAPController::ResetForTests();
    AdsController::ResetForTests();
}
} // namespace

extern const GameModule kStoreModule{
    .name = "store",
    .resetState = ResetState,
};
