// The registration unit of the backend session: the server's clock, the start-up check, the cloud
// save and the saved segments (the session itself lives in the installed backend, which the reset
// list uninstalls).
#include "backend/PFCloudSave.h"
#include "backend/PFServerTime.h"
#include "backend/PFVersionCheck.h"
#include "backend/SegmentController.h"
#include "core/GameModule.h"

namespace {

void ResetState() {
    SegmentController::ResetForTests();
    PFServerTime::ResetForTests();
    PFVersionCheck::ResetForTests();
    PFCloudSave::ResetForTests();
}

} // namespace

extern const GameModule kBackendModule{
    .name = "backend",
    .resetState = ResetState,
};
