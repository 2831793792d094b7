#include "backend/PFCloudSave.h"

#include "core/StandInCalls.h"

void PFCloudSave::AttemptSave(bool isClosing) {
    StandInCalls::Record(isClosing ? "PFCloudSave.AttemptSave(closing)" : "PFCloudSave.AttemptSave");
}
