// Start of play: the storage folder, the first steps once the main scene is up, the frame rate
// and the payment for the time away. The frame rate is the whole rule; the folder choice, the start
// of play and the payment for the time away are not built yet: they are stand-ins that only note
// the call (the folder is the app's data folder).
#include "core/StandInCalls.h"
#include "engine/Application.h"
#include "engine/Enum.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/Damage.h"
#include "state/GameData.h"

void GameData::InitPath() {
    TW_STAND_IN("GameData.InitPath");
    if (StoragePath.empty()) StoragePath = engine::Application::PersistentDataPath();
}

void GameData::StartGame() {
    TW_STAND_IN("GameData.StartGame");
    PickaxePowerController::Init();
    // Equipping the saved pickaxe recomputes the hit values; until the pickaxes do it, the start
    // of play does, so a new player's first tap already shows its "+1".
    Damage::UpdateCurrentStats();
}

void GameData::OpenAppStore() { TW_STAND_IN("GameData.OpenAppStore"); }

void GameData::UpdateFrameRate() {
    engine::Application::targetFrameRate = batterySaverEnabled ? 30 : 60;
}

void GameData::HandleIdleTime(engine::DateTime /*lastSave*/, Biomes rewardBiome) {
    TW_STAND_IN("GameData.HandleIdleTime", engine::EnumName(rewardBiome));
}
