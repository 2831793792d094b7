// The inventory screen in the window, over the booted game: the HUD's inventory button opens it on
// the block tab, where a player holding only Plain blocks finds the Plain group open with its
// icons, names and counts, and a group's button closes and opens it (once per quarter second).
// Screenshots of the tabs and popups.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/WindowTest.h"
#include "mining/BootedGame.h"
#include "mining/UIBlockBiomeGroup.h"
#include "mining/UIBlockInventoryTab.h"
#include "mining/UIBlockWidget.h"
#include "mining/UIInventoryMenuScreen.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

class InventoryWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
    }
    void ClickOn(GameObject* go, int framesAfter = 3) {
        ASSERT_NE(go, nullptr);
        ClickAt(static_cast<int>(RectOf(go)->ScreenRectTopLeft().center().x),
                static_cast<int>(RectOf(go)->ScreenRectTopLeft().center().y), framesAfter);
    }
    UIInventoryMenuScreen* OpenInventory() {
        ClickOn(UIHUDController::Instance->invLoc->gameObject(), 20);
        return manager->GetScreenComponent<UIInventoryMenuScreen>();
    }
    UIBlockInventoryTab* BlockTab(UIInventoryMenuScreen* menu) const {
        return menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kBlockTab]->GetComponent<UIBlockInventoryTab>();
    }

    UIScreenManager* manager = nullptr;
};

TEST_F(InventoryWindowTest, TheInventoryButtonOpensTheBlocksWithThePlainGroupOpen) {
    GameData::AddBlockToInventory(BlockIndex::Dirt, 1234, false, 1234);
    GameData::AddBlockToInventory(BlockIndex::Clay, 7, false, 7);
    UIInventoryMenuScreen* menu = OpenInventory();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::InventoryMenu);
    UIBlockInventoryTab* tab = BlockTab(menu);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isActivated());
    UIBlockBiomeGroup* plain = tab->plainBiomeGroup.get();
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->isExpanded());
    EXPECT_TRUE(plain->gameObject()->activeSelf());
    int shownGroups = 0;
    for (auto& g : tab->m_widgets) shownGroups += g && g->gameObject()->activeSelf();
    EXPECT_EQ(shownGroups, 1);
    ASSERT_EQ(plain->m_children.size(), 2u);
    EXPECT_EQ(plain->m_children[0]->countText->text, "1,234");
    Shot("inventory-blocks.png");

    // The group's button closes it; a second tap within a quarter second does nothing.
    ClickOn(plain->mainButton->gameObject(), 2);
    EXPECT_FALSE(plain->isExpanded());
    ClickOn(plain->mainButton->gameObject(), 2);
    EXPECT_FALSE(plain->isExpanded());
    Step(20);
    ClickOn(plain->mainButton->gameObject(), 5);
    EXPECT_TRUE(plain->isExpanded());
    EXPECT_EQ(plain->m_children.size(), 2u);
}

} // namespace
