// The tutorials' share of a prestige.
#include "tutorials/TutorialsSave.h"

#include "progression/PrestigeController.h"
#include "tutorials/PickaxeUpgradeTutorial.h"

void TutorialsSave::ResetPrestige(HookPhase phase) {
    if (phase == HookPhase::After && PrestigeController::Level == 1) PickaxeUpgradeTutorial::CreateTutorial(false);
}
