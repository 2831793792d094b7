// The registration unit of the save files: their class-level state.
#include "core/GameModule.h"
#include "save/MobileSaveSystem.h"
#include "save/SaveReports.h"
#include "save/SaveSystem.h"

namespace {

void ResetState() {
    SaveSystem::ResetForTests();
    MobileSaveSystem::ResetForTests();
    SaveReports::ResetForTests();
}

} // namespace

extern const GameModule kSaveModule{
    .name = "save",
    .resetState = ResetState,
};
