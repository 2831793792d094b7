// The registration order: the order of the subsystems, which the scene builders, the reset and
// the debug commands follow. A new subsystem adds its module here, after the ones it builds on.
#include <array>

#include "core/GameModule.h"
#include "engine/ResetList.h"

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
const std::array kModules = {
    &kCoreModule,      &kStateModule,    &kUiModule,     &kMiningModule,  &kPickaxesModule, &kSaveModule,
    &kBackendModule,   &kAbilitiesModule, &kChestsModule, &kItemsModule,   &kBossesModule,   &kPowersModule,
    &kProgressionModule, &kEventsModule,  &kStoreModule,  &kTutorialsModule, &kServicesModule, &kFxModule,      &kDebugModule,
};

template <class Hook>
void Each(Hook GameModule::*hook) {
    for (const GameModule* m : kModules)
        if (m->*hook) (m->*hook)();
}
} // namespace

std::span<const GameModule* const> GameModules::All() { return kModules; }

void GameModules::RegisterResources() { Each(&GameModule::registerResources); }
void GameModules::RegisterScreens() { Each(&GameModule::registerScreens); }
void GameModules::BuildMainScene() { Each(&GameModule::buildMainScene); }
void GameModules::RegisterDebugCommands() { Each(&GameModule::registerDebugCommands); }

void GameModules::AddResetHooks() {
    for (const GameModule* m : kModules) engine::ResetList::Add(std::string("module ") + m->name, m->resetState);
}
