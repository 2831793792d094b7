// The chests' members of the save record, both ways side by side, and their share of a new game
// and of the time away. The record's members are declared in save/EncryptPrefs.h and listed with
// their versions in save/EncryptPrefsFields.h; everything else about them is here.
#include "chests/ChestsSave.h"

#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ChestMemory.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"

void ChestsSave::Capture(EncryptPrefs& r) {
    r.chestMemory = ChestMemory::Serialize();
    const ChestController& chests = *ChestController::instance();
    r.chestTimers = chests.GetSerializedTimerData();
    r.chestSizes = chests.GetSerializedChestSize();
    r.freeChestTimers = chests.GetSerializedFreeTimerData();
    r.chestShuffleSeed = chests.chestShuffleSeed;
    r.chestDiscoverIndex = chests.chestDiscoverIndex;
    r.chestDiscoverProgress = ChestDiscoverController::instance()->wallBrokenProgress;
}

void ChestsSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase != HookPhase::After) return;
    ChestMemory::Deserialize(saved::ListOr(r.chestMemory));
    // A slot of an unknown kind is freed by the slots themselves.
    ChestController::instance()->LoadFromSave(saved::ListOr(r.chestTimers), saved::ListOr(r.chestSizes), saved::ListOr(r.freeChestTimers),
                                              r.chestShuffleSeed, r.chestDiscoverIndex);
    ChestDiscoverController::instance()->LoadFromSave(r.chestDiscoverProgress);
}

void ChestsSave::ResetNewGame(HookPhase phase) {
    if (phase != HookPhase::After) return;
    ChestMemory::ResetAllChestMemory();
    ChestController::instance()->ResetData();
    ChestDiscoverController::instance()->LoadFromSave(0);
}

void ChestsSave::ResumeTimers(const engine::DateTime& lastSave) {
    if (ChestController* chests = ChestController::instance()) chests->UpdateTimersFromResume(lastSave);
}
