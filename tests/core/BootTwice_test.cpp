// The game started twice in one process, as the tests and benchmarks do between cases: boot and
// play, stop as the program stops, reset to a fresh process's state, boot and play again. The
// second run must look exactly like the first: the same objects, timers and subscribers, and the
// same calls into the features not built yet. State that survives the reset (a subscriber left
// behind, a slot still pointing at a destroyed object) shows up here, or under the sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CoreTest.h"
#include "chests/ChestController.h"
#include "core/AudioManager.h"
#include "core/StandInCalls.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "save/SaveSystem.h"
#include "state/Damage.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"
#include "state/GameDataSettings.h"
#include "store/IAPController.h"
#include "ui/GUIextensions.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"

namespace {

struct Fingerprint {
    size_t liveObjects = 0;
    std::map<std::string, size_t> timerCallbacks;    // live callbacks of each named timer
    std::map<std::string, size_t> subscribers;       // live subscribers of each game-wide event
    std::vector<std::string> standIns;               // the journal, with the data folder as <data>
    std::vector<std::string> activeScreens;
    double picks = 0;
    int32_t dirt = 0;
    bool operator==(const Fingerprint&) const = default;
};

class BootTwiceTest : public tw::test::CoreTest {
protected:
    // Boots in its own data folder, plays a few taps and a minute, and takes the fingerprint.
    Fingerprint BootAndPlay(const std::string& folder) {
        engine::Application::SetPersistentDataPath(folder);
        EXPECT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        for (int i = 0; i < 12; ++i) {
            GameData::touchPick();
            Frames(6);
        }
        RunFor(60.0, 0.1);
        engine::WorkerThreads::JoinAll();
        Frames(1);
        return Take(folder);
    }

    static Fingerprint Take(const std::string& folder) {
        Fingerprint f;
        f.liveObjects = engine::World::LiveObjectCount();
        for (const auto& [name, timer] : TimerController::timers)
            f.timerCallbacks[name] = static_cast<size_t>(std::count_if(
                timer.ListOfActions.begin(), timer.ListOfActions.end(), [](const auto& a) { return a.IsLive(); }));
        auto count = [&f](const char* name, const auto& event) { f.subscribers[name] = event.Count(); };
        count("GameData.TouchPickEvent", GameData::TouchPickEvent);
        count("GameData.SwingPickEvent", GameData::SwingPickEvent);
        count("GameData.PPSChangeEvent", GameData::PPSChangeEvent);
        count("GameData.BlockAddedEvent", GameData::BlockAddedEvent);
        count("GameData.OnBlockSpentEvent", GameData::OnBlockSpentEvent);
        count("GameData.OnTimerEvent", GameData::OnTimerEvent);
        count("GameData.QualityChange", GameData::QualityChange);
        count("GameData.GravityChanged", GameData::GravityChanged);
        count("SceneController.OnSceneStart", SceneController::OnSceneStart);
        count("SceneController.OnMainSceneStart", SceneController::OnMainSceneStart);
        count("SaveSystem.LoadCompletedEvent", SaveSystem::LoadCompletedEvent);
        count("GUIextensions.ScreenRescaled", GUIextensions::ScreenRescaled);
        count("GUIextensions.ScreenLandscapeSwap", GUIextensions::ScreenLandscapeSwap);
        count("BiomeController.BiomeChange", BiomeController::BiomeChange);
        count("BiomeController.BlockMaterialUpdate", BiomeController::BlockMaterialUpdate);
        count("PickaxeController.PickaxeSwitched", PickaxeController::PickaxeSwitched);
        count("PickaxeController.PickaxeUpgraded", PickaxeController::PickaxeUpgraded);
        count("ChestController.OnChestReadyEvent", ChestController::OnChestReadyEvent);
        count("PrestigeController.PrestigeEvent", PrestigeController::PrestigeEvent);
        count("IAPController.SubscriberStatusChanged", IAPController::SubscriberStatusChanged);
        count("GameBalance.OnGameBalanceRefreshed", GameBalance::OnGameBalanceRefreshed);
        count("Damage.CriticalHitEvent", Damage::CriticalHitEvent);
        count("AudioManager.PitchChange", AudioManager::PitchChange);
        for (std::string call : StandInCalls::All()) {
            for (size_t at; (at = call.find(folder)) != std::string::npos;) call.replace(at, folder.size(), "<data>");
            f.standIns.push_back(call);
        }
        if (auto* m = UIScreenManager::Instance.get())
            for (auto& s : m->ActiveScreens())
                if (s) f.activeScreens.push_back(s->ScreenName());
        f.picks = GameData::currentPicks;
        f.dirt = GameData::GetBlockCount(BlockIndex::Dirt);
        return f;
    }
};

} // namespace

TEST_F(BootTwiceTest, ASecondBootInOneProcessLooksExactlyLikeTheFirst) {
    const Fingerprint first = BootAndPlay(dataDir + "/first");
    ASSERT_NE(UIHUDController::Instance.get(), nullptr);
    ASSERT_NE(BlockLevelManager::Instance.get(), nullptr);
    EXPECT_GT(first.picks, 0.0);

    // Stopped as the program stops, then a fresh process's state, as every fixture starts.
    engine::Engine::Shutdown();
    FreshGame();
    const Fingerprint second = BootAndPlay(dataDir + "/second");

    EXPECT_EQ(second.liveObjects, first.liveObjects);
    EXPECT_EQ(second.timerCallbacks, first.timerCallbacks);
    EXPECT_EQ(second.subscribers, first.subscribers);
    // The journals are long: name the first call where they part.
    auto [a, b] = std::mismatch(first.standIns.begin(), first.standIns.end(), second.standIns.begin(),
                                second.standIns.end());
    EXPECT_TRUE(a == first.standIns.end() && b == second.standIns.end())
        << "call " << (a - first.standIns.begin()) << ": " << (a != first.standIns.end() ? *a : "(end)") << " / "
        << (b != second.standIns.end() ? *b : "(end)");
    EXPECT_EQ(second.activeScreens, first.activeScreens);
    EXPECT_EQ(second.picks, first.picks);
    EXPECT_EQ(second.dirt, first.dirt);
}
