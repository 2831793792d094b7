// The registration unit of the visual effects: their class-level state.
#include "core/GameModule.h"
#include "fx/MasterLightScript.h"

namespace {

void ResetState() {
    MasterLightScript::hasLoadSceneShadows = false;
    MasterLightScript::loadSceneShadows = false;
}

} // namespace

extern const GameModule kFxModule{
    .name = "fx",
    .resetState = ResetState,
};
