// The discovery panel in the window: a chest found by mining slides the panel in from the left,
// the found chest shows with its burst and then flies into the HUD's Chest button; the panel's
// tab at the screen's edge slides it in and out. In landscape the copy at the right edge does it.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ui/UIChestDiscover.h"
#include "chests/ui/UIChestDiscoverAnimation.h"
#include "engine/Application.h"
#include "engine/ui/RectTransform.h"
#include "mining/BlockLevelManager.h"
#include "mining/BootedGame.h"
#include "progression/PrestigeController.h"
#include "ui/GUIextensions.h"
#include "ui/UIScreenManager.h"

namespace {

class ChestDiscoverWindowTest : public tw::test::WindowTest {
protected:
    static bool FlyInShown() {
        return UIScreenManager::Instance->LoadedScreen(UIChestDiscoverAnimation::PrefabScreenName) != nullptr;
    }
};

TEST_F(ChestDiscoverWindowTest, AFindSlidesThePanelInAndTheChestFliesIntoTheChestButton) {
    PrestigeController::Level = 1;  // discovery is open and Plain is the top biome
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    Seconds(4);
    UIChestDiscover* panel = UIChestDiscover::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->m_shown);
    Shot("chest-discover-hidden.png");

    ChestDiscoverController* discovery = ChestDiscoverController::instance();
    discovery->wallBrokenProgress = discovery->wallBrokenRequired - 1;
    BlockLevelManager::Instance->BlockLevelHit(-1.0, false, "");
    ASSERT_EQ(ChestController::instance()->GetNumActiveChests(), 1);
    Seconds(1.3);
    EXPECT_TRUE(panel->m_shown);
    ASSERT_TRUE(FlyInShown());
    Shot("chest-discover-found.png");

    Seconds(2.6);  // the fly-in completed 2.5 s after it showed: the chest is on its way
    EXPECT_FALSE(FlyInShown());
    EXPECT_FALSE(panel->m_shown);
    Shot("chest-discover-flying.png");

    // The tab at the left edge brings the panel back, and takes it away.
    engine::GameObject* tab = panel->spinArrow->transform()->parent()->gameObject();
    ClickOn(tab);
    Seconds(1.2);
    EXPECT_TRUE(panel->m_shown);
    Shot("chest-discover-open.png");
    ClickOn(tab);
    Seconds(1.2);
    EXPECT_FALSE(panel->m_shown);
}

TEST_F(ChestDiscoverWindowTest, InLandscapeTheRightEdgesCopySlidesInBesideTheOpenMenu) {
    PrestigeController::Level = 1;
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    engine::Screen::SetResolution(1000, 560, false);  // as a drag of the window's edge would
    Seconds(1.5);                                     // the resize checks settle
    ASSERT_TRUE(GUIextensions::IsLandscape);
    Seconds(3);
    UIChestDiscover* panel = UIChestDiscover::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsLandscapeVersion);

    ChestDiscoverController* discovery = ChestDiscoverController::instance();
    discovery->wallBrokenProgress = discovery->wallBrokenRequired - 1;
    BlockLevelManager::Instance->BlockLevelHit(-1.0, false, "");
    Seconds(1.3);
    EXPECT_TRUE(panel->m_shown);
    EXPECT_TRUE(FlyInShown());
    Shot("chest-discover-landscape.png");
}

} // namespace
