#pragma once
// The game booted as the program boots it, for the tests of the mining field in the running game:
// the start through the loading scene (the fixture has reset the whole game before). The player
// has done the first-time tutorials unless the test plays a new player.
#include <functional>
#include <string>

#include "core/GameLogic.h"
#include "core/GameScenes.h"
#include "core/GameStateReset.h"
#include "core/SceneController.h"
#include "core/StandInCalls.h"
#include "core/TimerController.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockLevelManager.h"
#include "mining/IdleDamageController.h"
#include "progression/RecordsController.h"
#include "save/SaveSystem.h"
#include "state/GameBalance.h"
#include "state/StatController.h"
#include "tutorials/TutorialController.h"

namespace tw::test {

enum class Player { TutorialsDone, New };

// Boots through the loading scene; step(n) runs n frames. True once the main scene runs.
inline bool BootToMainScene(const std::function<void(int)>& step, Player player = Player::TutorialsDone) {
    if (player == Player::TutorialsDone) TutorialController::_DebugMarkFTEComplete();
    GameScenes::Boot();
    step(1);
    engine::WorkerThreads::JoinAll();
    for (int i = 0; i < 120 && !SceneController::IsMainScene(); ++i) step(1);
    step(2);
    return SceneController::IsMainScene();
}

// The program stops (quitting as the window's close does) and starts again as a fresh process on
// the same data folder; boot it again with BootToMainScene.
inline void RestartOnSameFolder(const std::string& dataDir) {
    GameLogic::Instance()->OnApplicationQuit();
    engine::WorkerThreads::JoinAll();
    ResetAllGameState();
    engine::Application::SetPersistentDataPath(dataDir);
}

// The program is killed, as scripts/crash-safety kills it: no quit and nothing more saved, only
// the saves already asked for reach the disk. Then it starts again as a fresh process on the same
// data folder; boot it again with BootToMainScene.
inline void KillOnSameFolder(const std::string& dataDir) {
    engine::WorkerThreads::JoinAll();
    ResetAllGameState();
    engine::Application::SetPersistentDataPath(dataDir);
}

} // namespace tw::test
