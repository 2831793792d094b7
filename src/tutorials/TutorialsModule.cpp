// The registration unit of the tutorials: the finger's pictures and template (which the screen
// manager makes on its over-layer on demand), and the flags' class-level state.
#include "core/GameModule.h"
#include "tutorials/TutorialArt.h"
#include "tutorials/TutorialController.h"
#include "tutorials/UIFTEFinger.h"

namespace {
void RegisterResources() {
    TutorialArt::Register();
    UIFTEFinger::RegisterTemplate();
}

void ResetState() {
    TutorialController::pendingForTests.clear();
    TutorialController::OnTutorialStateChange.Clear();
}
} // namespace

extern const GameModule kTutorialsModule{
    .name = "tutorials",
    .registerResources = RegisterResources,
    .resetState = ResetState,
};
