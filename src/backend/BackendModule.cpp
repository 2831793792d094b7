// The registration unit of the backend session: the saved segments (the session itself lives in
// the installed backend, which the reset list uninstalls).
#include "backend/SegmentController.h"
#include "core/GameModule.h"

extern const GameModule kBackendModule{
    .name = "backend",
    .resetState = SegmentController::ResetForTests,
};
