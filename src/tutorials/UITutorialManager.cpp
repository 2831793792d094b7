#include "tutorials/UITutorialManager.h"

#include "core/StandInCalls.h"

void UITutorialManager::DestroyTutorials() { TW_STAND_IN("UITutorialManager.DestroyTutorials"); }
