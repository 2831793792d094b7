/*
 * Passes awards and payments to the shared counter, recording the amount truly awarded and asking
 * for a save after each payment.
 */
#include "items/ArtifactDust.h"

#include "backend/PFCloudSave.h"
#include "progression/RecordsController.h"

void ArtifactDust::Award(int32_t amount) {
    RecordsController::AddToRecord(Record::ArtifactDustEarned, counter_.InnerAward(amount));
}

bool ArtifactDust::Spend(int32_t cost) {
    if (cost < 0 || counter_.count < cost) return false;
    counter_.Set(counter_.count - cost);
    PFCloudSave::AttemptSave(false);
    return true;
}
