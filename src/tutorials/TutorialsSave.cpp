// The tutorials' members of the save record, both ways side by side, and their share of a new
// game and of a prestige.
#include "tutorials/TutorialsSave.h"

#include "progression/PrestigeController.h"
#include "save/EncryptPrefs.h"
#include "tutorials/FTETutorial_7.h"
#include "tutorials/PickaxeUpgradeTutorial.h"

void TutorialsSave::Capture(EncryptPrefs& r) { r.chestStoreTutorialDayTaken = FTETutorial_7::DayTaken; }

void TutorialsSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase == HookPhase::After) FTETutorial_7::DayTaken = r.chestStoreTutorialDayTaken;
}

void TutorialsSave::ResetNewGame(HookPhase phase) {
    if (phase == HookPhase::After) FTETutorial_7::DayTaken = false;
}

void TutorialsSave::ResetPrestige(HookPhase phase) {
    if (phase == HookPhase::After && PrestigeController::Level == 1) PickaxeUpgradeTutorial::CreateTutorial(false);
}
