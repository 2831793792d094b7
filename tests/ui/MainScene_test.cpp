// The main scene's screen layer: the "Main" screen, the HUD over it with the picks counter
// following the picks, and a floating number rising when a tap earns picks.
#include <gtest/gtest.h>

#include "core/GameScenes.h"
#include "core/SceneController.h"
#include "core/TimerController.h"
#include "engine/Application.h"
#include "engine/Render.h"
#include "engine/SceneManager.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "save/SaveSystem.h"
#include "state/GameDataPicks.h"
#include "support/EngineTest.h"
#include "ui/GUI_pointsHUD.h"
#include "ui/GUIextensions.h"
#include "chests/ChestController.h"
#include "ui/UIHUDController.h"
#include "ui/UIPickCount.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {

class MainSceneUITest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        GameScenes::Register();
        SceneManager::LoadScene(SceneController::ScenePrefixPath + SceneController::DefaultMainSceneName);
        Frames(3);
    }
    static bool Drawn(const std::string& text) {
        for (const auto& c : static_cast<NullRenderer&>(Graphics::Renderer()).Last().Commands())
            if (c.kind == DrawCommand::Kind::Text && c.text == text) return true;
        return false;
    }
};

TEST_F(MainSceneUITest, HUDAndCounterOverTheMainScreen) {
    ASSERT_NE(UIScreenManager::Instance, nullptr);
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), "Main");
    ASSERT_NE(UIHUDController::Instance, nullptr);
    EXPECT_TRUE(UIHUDController::Instance->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Drawn("Inventory"));
    EXPECT_TRUE(Drawn("Settings"));

    GameData::currentPicks = 42;
    Frames(1);
    EXPECT_TRUE(Drawn("42 picks"));
    GameData::currentPicks = 1234567;
    Frames(1);
    EXPECT_TRUE(Drawn("1,234,567 picks"));

    // A menu opens over the main screen and leaves the bar in place.
    UIHUDController::Instance->ToggleStore();
    Frames(1);
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), "StoreScreen");
    EXPECT_TRUE(Drawn("Store"));
}

TEST_F(MainSceneUITest, OneScreenWatcherForTheProgram) {
    GUIextensions* watcher = GUIextensions::Instance.get();
    ASSERT_NE(watcher, nullptr);
    EXPECT_TRUE(TimerController::IsRunning("ResizeCheck"));
    SceneManager::LoadScene(SceneController::ScenePrefixPath + SceneController::DefaultMainSceneName);
    Frames(2);
    EXPECT_EQ(GUIextensions::Instance, watcher);
    EXPECT_TRUE(watcher->IsAlive());
    EXPECT_NE(UIHUDController::Instance, nullptr);

    // A drag to a wide window flips the layout to landscape once the size holds still.
    Screen::SetSize(1000, 560);
    Screen::orientation = ScreenOrientation::LandscapeLeft;
    RunFor(0.5);
    EXPECT_TRUE(GUIextensions::IsLandscape);
    EXPECT_EQ(GUIextensions::CurrentAspectRatio, GUIextensions::AspectRatio::LAND_16_9);
    Screen::orientation = ScreenOrientation::Portrait;
}

TEST_F(MainSceneUITest, ACompletedLoadRefreshesTheDots) {
    ASSERT_NE(UIHUDController::Instance, nullptr);
    for (int i : {0, 1}) ChestController::instance()->chests[i].InitFromSavedData(0);  // two Ready slots
    EXPECT_FALSE(UIHUDController::Instance->chestPipRoot->activeSelf());
    SaveSystem::LoadCompletedEvent.Invoke();
    EXPECT_TRUE(UIHUDController::Instance->chestPipRoot->activeSelf());
    EXPECT_FALSE(SceneController::OnMainSceneStart.Contains(
        Action(UIHUDController::Instance.get(), &UIHUDController::OnGameStateLoaded)));
}

TEST_F(MainSceneUITest, ATapThatEarnsPicksRaisesAFloatingNumber) {
    ASSERT_NE(GUI_pointsHUD::Instance, nullptr);
    GameData::updatePPS();  // as the start of play does: the hit values and their texts
    RunFor(0.2);            // past the tap speed limit
    const double before = GameData::currentPicks;
    GameData::touchPick();
    ASSERT_GT(GameData::currentPicks, before);
    ASSERT_EQ(GUI_pointsHUD::Instance->HUD_list.size(), 1u);
    const std::string text = GUI_pointsHUD::Instance->HUD_list[0].text;
    EXPECT_EQ(text.front(), '+');
    const float y = GUI_pointsHUD::Instance->HUD_list[0].TweenRect->rect.y;
    Frames(10);
    EXPECT_TRUE(Drawn(text));
    EXPECT_LT(GUI_pointsHUD::Instance->HUD_list[0].TweenRect->rect.y, y);
}

} // namespace
