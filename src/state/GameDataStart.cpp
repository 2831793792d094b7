// Start of play: the storage folder, the first steps once the main scene is up, the frame rate
// and the payment for the time away. Until their own rules are built, the folder choice, the
// start of play and the payment are only noted.
#include "core/StandInCalls.h"
#include "engine/Application.h"
#include "engine/Enum.h"
#include "state/Damage.h"
#include "state/GameData.h"

void GameData::InitPath() {
    StandInCalls::Record("GameData.InitPath");
    if (StoragePath.empty()) StoragePath = engine::Application::PersistentDataPath();
}

void GameData::StartGame() {
    StandInCalls::Record("GameData.StartGame");
    // Equipping the saved pickaxe recomputes the hit values; until the pickaxes do it, the start
    // of play does, so a new player's first tap already shows its "+1".
    Damage::UpdateCurrentStats();
}

void GameData::UpdateFrameRate() {
    StandInCalls::Record("GameData.UpdateFrameRate");
    engine::Application::targetFrameRate = batterySaverEnabled ? 30 : 60;
}

void GameData::HandleIdleTime(engine::DateTime /*lastSave*/, Biomes rewardBiome) {
    StandInCalls::Record("GameData.HandleIdleTime(" + std::string(engine::EnumName(rewardBiome)) + ")");
}
