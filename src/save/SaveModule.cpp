// The registration unit of the save files: their class-level state.
#include "core/GameModule.h"
#include "save/SaveSystem.h"

extern const GameModule kSaveModule{
    .name = "save",
    .resetState = SaveSystem::ResetForTests,
};
