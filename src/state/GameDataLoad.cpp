// Applying a save record to the state. The copying itself is the save's (save/SavedState), in
// the order the loader applies it; the version conversions of older records are not built yet.
#include "core/StandInCalls.h"
#include "pickaxes/PickaxeController.h"
#include "save/EncryptPrefs.h"
#include "save/SaveSystem.h"
#include "save/SaveVersion.h"
#include "save/SavedState.h"
#include "state/GameData.h"

void GameData::LoadData(const EncryptPrefs& record, bool fromRecovery) {
    if (!record.isBetaSave) {
        SavedState::RestoreState(record);
        if (!save_version::MigrationSteps(record.SaveVersion).empty()) TW_STAND_IN("GameData.NewVersionMigrations");
        SavedState::RestorePayloads(record, fromRecovery);
        // The menus read every pickaxe's picture at its loaded level from the cache.
        PickaxeController::PreCachePickaxeSprites();
    }
    loadSucceeded = true;
    SaveSystem::LoadCompleted();
}
