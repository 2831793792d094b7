// The services' members of the save record, both ways side by side.
#include "services/ServicesSave.h"

#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"
#include "services/PFNewsController.h"
#include "services/PluginController.h"
#include "services/UICTAController.h"
#include "store/IronSourceObjectScript.h"

void ServicesSave::Capture(EncryptPrefs& r) {
    r.newsRead = PFNewsController::lastReadTime();
    r.CTAList = UICTAController::Serialize();
    // Read from the store's flag here, but put back by RestoreConverted and not by Restore.
    r.offerWallEligible = IronSourceObjectScript::isOfferwallEligible;
}

void ServicesSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    // The hook takes a phase; the work is done in After alone.
    if (phase != HookPhase::After) return;
    PFNewsController::RestoreLastReadTime(r.newsRead);
    UICTAController::Deserialize(saved::ListOr(r.CTAList));
}

// The unnamed flag, fromRecovery in the header, makes no difference here.
void ServicesSave::RestoreConverted(const EncryptPrefs& r, bool, HookPhase phase) {
    if (phase == HookPhase::After) PluginController::SetOfferwallEligibility(r.offerWallEligible);
}

// Clears the prompts' records alone; the news time and the offerwall eligibility are not touched
// here.
void ServicesSave::ResetNewGame(HookPhase phase) {
    if (phase == HookPhase::After) UICTAController::ResetData();
}
