// The backend session's members of the save record, both ways side by side.
#include "backend/BackendSave.h"

#include "backend/SegmentController.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"

void BackendSave::Capture(EncryptPrefs& r) { r.segments = SegmentController::GetAllSegmentIDs(); }

void BackendSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase == HookPhase::After) SegmentController::InitSegments(saved::ListOr(r.segments));
}
