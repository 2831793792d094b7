#include "tutorials/TutorialController.h"

#include "core/StandInCalls.h"

void TutorialController::_DebugMarkFTEComplete() { TW_STAND_IN("TutorialController._DebugMarkFTEComplete"); }
void FTETutorial_1::CreateTutorial() { TW_STAND_IN("FTETutorial_1.CreateTutorial"); }
