#include "core/GameStateReset.h"

#include "core/GameModule.h"
#include "engine/Engine.h"
#include "engine/ResetList.h"

void ResetAllGameState() {
    GameModules::AddResetHooks();
    // Objects first: their destruction hooks still touch class-level state, which the list then
    // puts back.
    engine::Engine::ResetForTests();
    engine::ResetList::RunAll();
    // The resets dropped every subscriber; the folders hear the ground floor again.
    GameModules::ConnectEvents();
}
