// The destructive game reset: the player state wiped, the files replaced, and the game restarted
// in place behind the fade, with the screens, the tutorials and the version check of a first
// start. A SaveSystem member defined here: it drives the whole game, which the save hub cannot
// reach. Main thread.
#include <exception>
#include <functional>
#include <string>

#include "backend/PFVersionCheck.h"
#include "core/GameLogic.h"
#include "debug/GUITest.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "fx/FadeGUI.h"
#include "save/SaveSystem.h"
#include "services/Analytics.h"
#include "state/GameDataReset.h"
#include "state/GameDataSession.h"
#include "state/GameDataTutorials.h"
#include "tutorials/FTETutorial_1.h"
#include "tutorials/TutorialController.h"
#include "tutorials/UITutorialManager.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"

void SaveSystem::DestructiveGameReset(bool skipTutorial) {
    try {
        Analytics::LogEvent("ResetGame", {});
        GameData::resetData();
        // The fresh record is read back on a worker that may finish before or after the skip
        // step below runs, so the record written now already has the tutorials done.
        if (skipTutorial) TutorialController::_DebugMarkFTEComplete();
        ResetGame();
        Save(engine::Application::PersistentDataPath(), false);
        // No further save until the fresh record has been read back.
        GameData::loadSucceeded = false;
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
            screens->BackToRoot();
            screens->DestroyAllScreens();
            screens->DelayShow(std::string(ScreenNames::Main));
        }
        FadeGUI::LoadWithAnimation([skipTutorial] {
            GameLogic* root = GameLogic::Instance();
            auto later = [root](float seconds, std::function<void()> action) {
                if (root) root->StartCoroutineWithDelay(std::move(action), seconds);
                else action();
            };
            Load();
            if (skipTutorial) {
                later(0.25f, [] {
                    UITutorialManager::DestroyTutorials();
                    TutorialController::_DebugMarkFTEComplete();
                    LoadCompleted();
                });
                GUITest::resetGameEnabled = true;
            } else {
                later(1.0f, [] {
                    if (!GameData::tutorialsCompleted.empty()) GameData::tutorialsCompleted[0] = false;
                    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
                    FTETutorial_1::CreateTutorial();
                });
            }
            later(5.0f, [] {
                PFVersionCheck::ExecuteCheck(false);
                engine::Resources::UnloadUnusedAssets();
            });
        });
    } catch (const std::exception& e) {
        Analytics::LogEvent("Error", {{"content", "GameReset"}, {"type", "Exception"}, {"error", std::string(e.what())}});
        engine::Debug::LogError(std::string("The game reset failed: ") + e.what());
        engine::Application::Quit();
    }
}
