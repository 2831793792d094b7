// The registration unit of the special pickaxe powers: their parts of the pickaxe models and
// the saved values they keep.
#include "core/GameModule.h"
#include "powers/PickaxePowerScripts.h"
#include "powers/PowerModelParts.h"
#include "powers/PowerPartFamilies.h"
#include "powers/PowersSave.h"

namespace {
void RegisterPowerParts() {
    PowerModelParts::Register();
    StatPowerParts::Register();
    LookPowerParts::Register();
    FestivePowerParts::Register();
}
} // namespace

extern const GameModule kPowersModule{
    .name = "powers",
    .registerResources = RegisterPowerParts,
    .resetState = ResetPickaxePowerScriptsForTests,
    .captureSave = PowersSave::Capture,
    .restoreSave = PowersSave::Restore,
};
