#include "backend/PFCloudSave.h"

#include "core/StandInCalls.h"

void PFCloudSave::AttemptSave(bool isClosing) {
    TW_STAND_IN("PFCloudSave.AttemptSave", isClosing ? "closing" : "");
}
