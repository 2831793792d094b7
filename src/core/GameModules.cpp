// The registration order: the order of the subsystems, which the scene builders, the resets, the
// save record and the debug commands follow. A new subsystem adds its module here, after the ones it builds on.
#include <array>

#include "core/GameModule.h"
#include "engine/ResetList.h"

// A const object at namespace scope has internal linkage by default, so a unit that defines one of
// these modules has to give it external linkage (extern on the definition or on an earlier
// declaration), or the program does not link.
extern const GameModule kCoreModule;
extern const GameModule kStateModule;
extern const GameModule kUiModule;
extern const GameModule kMiningModule;
extern const GameModule kPickaxesModule;
extern const GameModule kSaveModule;
extern const GameModule kBackendModule;
extern const GameModule kAbilitiesModule;
extern const GameModule kChestsModule;
extern const GameModule kItemsModule;
extern const GameModule kBossesModule;
extern const GameModule kPowersModule;
extern const GameModule kProgressionModule;
extern const GameModule kEventsModule;
extern const GameModule kStoreModule;
extern const GameModule kTutorialsModule;
extern const GameModule kServicesModule;
extern const GameModule kFxModule;
extern const GameModule kDebugModule;

namespace {
// An entry's place here is its turn in every hook: kStateModule runs after kCoreModule and before
// kUiModule in a load as much as in a reset. The array's size is deduced from the list, and it
// holds only addresses, which are constants, so it is ready before any dynamic initialisation
// runs.
const std::array kModules = {
    &kCoreModule,      &kStateModule,    &kUiModule,     &kMiningModule,  &kPickaxesModule, &kSaveModule,
    &kBackendModule,   &kAbilitiesModule, &kChestsModule, &kItemsModule,   &kBossesModule,   &kPowersModule,
    &kProgressionModule, &kEventsModule,  &kStoreModule,  &kTutorialsModule, &kServicesModule, &kFxModule,      &kDebugModule,
};

// Calls one hook of every module that has it, in module order.
template <class Hook, class... Args>
void Each(Hook GameModule::*hook, Args&&... args) {
    // A null hook is skipped. The arguments are passed on as lvalues and not forwarded, because
    // the same ones go to every module in turn: nothing may be moved out of them by the first
    // call.
    for (const GameModule* m : kModules)
        if (m->*hook) (m->*hook)(args...);
}
} // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const GameModule* const> GameModules::All() { return kModules; }

void GameModules::RegisterResources() { Each(&GameModule::registerResources); }
void GameModules::RegisterScreens() { Each(&GameModule::registerScreens); }
void GameModules::BuildMainScene() { Each(&GameModule::buildMainScene); }
void GameModules::RegisterDebugCommands() { Each(&GameModule::registerDebugCommands); }
void GameModules::ConnectEvents() { Each(&GameModule::connectEvents); }

// One record passes through all modules by reference, so a later module sees what an earlier one
// wrote into it.
void GameModules::CaptureSave(EncryptPrefs& record) { Each(&GameModule::captureSave, record); }
// Runs a single round. The caller calls it once with Before and once with After, with its own step
// in between.
void GameModules::RestoreSave(const EncryptPrefs& record, HookPhase phase) { Each(&GameModule::restoreSave, record, phase); }
void GameModules::RestoreConverted(const EncryptPrefs& record, bool fromRecovery, HookPhase phase) {
    Each(&GameModule::restoreConverted, record, fromRecovery, phase);
}
void GameModules::ResetNewGame(HookPhase phase) { Each(&GameModule::resetNewGame, phase); }
void GameModules::ResetPrestige(HookPhase phase) { Each(&GameModule::resetPrestige, phase); }
void GameModules::PayTimeAway(int32_t seconds) { Each(&GameModule::payTimeAway, seconds); }
void GameModules::ResumeTimers(const engine::DateTime& lastSave) { Each(&GameModule::resumeTimers, lastSave); }

void GameModules::AddResetHooks() {
    // Does not go through Each: a module without a resetState is handed on too, with a null hook.
    for (const GameModule* m : kModules) engine::ResetList::Add(std::string("module ") + m->name, m->resetState);
}
