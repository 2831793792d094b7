// The furnace tab, its block picker and the HUD's furnace: the time text, the recipe cells, the
// order size, crafting and its failures, the boost's roll, the picker's groups and its opening on
// the current biome, the HUD indicator fading in with a conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "items/FurnaceController.h"
#include "items/FurnaceIngredientWidget.h"
#include "items/UIFurnaceBlockSelectScreen.h"
#include "items/UIFurnaceTab.h"
#include "items/UIHUDFurnaceIndicator.h"
#include "mining/MainSceneMiningTest.h"
#include "mining/UIBlockBiomeGroup.h"
#include "mining/UIInventoryMenuScreen.h"
#include "mining/UIBlockWidget.h"
#include "state/StatController.h"
#include "store/IAPController.h"
#include "ui/widgets/UISetActive.h"
#include "ui/PopupView.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

namespace {

class FurnaceScreenTest : public tw::test::MainSceneMiningTest {
protected:
    void SetUp() override {
        MainSceneMiningTest::SetUp();
        GameData::biomesUnlocked[engine::EnumIndexOf(Biomes::Desert)] = true;  // the furnace is open past the first biome
    }
    UIFurnaceTab* Open() {
        UIScreenManager::Instance->Show(ScreenNames::InventoryMenu);
        Frames(1);
        auto* menu = UIScreenManager::Instance->GetScreenComponent<UIInventoryMenuScreen>();
        if (!menu) return nullptr;
        menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kFurnaceTab);
        Frames(1);
        return menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kFurnaceTab]->GetComponent<UIFurnaceTab>();
    }
    // The player holds exactly n of a kind.
    static void Hold(BlockIndex kind, int32_t n) { GameData::activeBlockInventory[static_cast<size_t>(engine::EnumIndexOf(kind))] = n; }
    static std::string CellText(const UIFurnaceTab* tab, size_t i) { return tab->InputBlockImgs[i]->resourceCount->text; }
};

TEST_F(FurnaceScreenTest, TimesReadAsThePlayerExpects) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {{0.05f, ""},          {7, "7s"},           {7.25f, "7.2s"},           {125, "2m 05s"},
                          {125.5f, "2m 5.5s"},  {59.9f, "59.9s"},    {26 * 3600 + 180, "26h 03m"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UIFurnaceTab::FurancePrettyTimeSpan(c.seconds), c.text);
    }
}

TEST_F(FurnaceScreenTest, TheTabShowsTheRecipeItsCostAndTheOrderTime) {
    FurnaceController::SelectedBlock = BlockIndex::Pumpkin;  // 25 dirt and 10 wood, 60 s
    Hold(BlockIndex::Dirt, 12);
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    tab->SetCraftSize(5);
    EXPECT_EQ(CellText(tab, 0), "12/125");
    EXPECT_EQ(tab->InputBlockImgs[0]->resourceCount->color, ResourceManager::darkred);
    EXPECT_EQ(CellText(tab, 1), "0/50");
    EXPECT_FALSE(tab->InputBlockImgs[2]->gameObject()->activeSelf()) << "two ingredients, two cells";
    EXPECT_EQ(tab->craftTimeText->text, "5m 00s");
    EXPECT_TRUE(tab->CraftButtonOverlay->activeSelf());
    // With a 10 % discount and enough held, the discounted need alone, in blue.
    StatController::CalculatedStats[Stat::FurnaceRecipeDiscount] = 10;
    Hold(BlockIndex::Dirt, 200);
    Hold(BlockIndex::Wood, 200);
    tab->SetCraftSize(5);
    EXPECT_EQ(CellText(tab, 0), "113");
    EXPECT_EQ(tab->InputBlockImgs[0]->resourceCount->color, ResourceManager::skillBlue);
    EXPECT_EQ(CellText(tab, 1), "45");
    EXPECT_FALSE(tab->CraftButtonOverlay->activeSelf());
    // The most affordable, and 1 when nothing is.
    StatController::CalculatedStats[Stat::FurnaceRecipeDiscount] = 0;
    tab->SetCraftSizeMax();
    EXPECT_EQ(tab->outputCount->text, "8");
    FurnaceController::SelectedBlock = BlockIndex::Glass;
    EXPECT_EQ(tab->outputCount->text, "1") << "the tab follows the target, nothing affordable";
}

TEST_F(FurnaceScreenTest, CraftingStartsTheProgressAndTheHudFurnaceAndCancelRefunds) {
    FurnaceController::SelectedBlock = BlockIndex::Pumpkin;
    Hold(BlockIndex::Dirt, 50);
    Hold(BlockIndex::Wood, 20);
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    tab->SetCraftSize(2);
    tab->CraftClicked();
    EXPECT_TRUE(FurnaceController::FurnaceActive());
    EXPECT_TRUE(tab->progressRoot->activeSelf());
    EXPECT_EQ(tab->progressRemainingCount->text, "2");
    EXPECT_FALSE(tab->setActiveCraftBtn->target->activeSelf());
    EXPECT_TRUE(tab->setActiveCancelBtn->target->activeSelf());
    RunFor(3.0);
    auto* indicator = engine::Object::FindObjectOfType<UIHUDFurnaceIndicator>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->showing);
    EXPECT_FLOAT_EQ(indicator->cg->alpha, 1.0f);
    EXPECT_NE(tab->progressText->text, "");
    tab->CancelClicked();
    EXPECT_FALSE(FurnaceController::FurnaceActive());
    EXPECT_EQ(Held(BlockIndex::Dirt), 50);
    EXPECT_EQ(Held(BlockIndex::Wood), 20);
    EXPECT_FALSE(tab->progressRoot->activeSelf());
    RunFor(1.0);
    EXPECT_FALSE(indicator->showing);
    EXPECT_FLOAT_EQ(indicator->cg->alpha, 0.0f);
}

TEST_F(FurnaceScreenTest, OnlyTheFifthFailedCraftInARowSaysWhy) {
    FurnaceController::SelectedBlock = BlockIndex::Pumpkin;
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    PopupViewController* popups = ResourceManager::PopupViewController.get();
    ASSERT_NE(popups, nullptr);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        SCOPED_TRACE(attempt);
        tab->CraftClicked();
        EXPECT_EQ(popups->PopupActive(), attempt == 5);
    }
    EXPECT_EQ(tab->craftErrorCount, 0);
}

TEST_F(FurnaceScreenTest, OrderSizesOfFiftyNeedTheFurnaceSkill) {
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->lowerMultiButtons[0]->activeSelf());
    tab->SetCraftSize(50);
    auto* menu = UIScreenManager::Instance->GetScreenComponent<UIInventoryMenuScreen>();
    menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kBlockTab);
    menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kFurnaceTab);
    EXPECT_EQ(tab->m_multCount, 1) << "falls back on the next activation";
    GameData::furnaceUnlocked = true;
    tab->SetCraftSize(50);
    menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kBlockTab);
    menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kFurnaceTab);
    EXPECT_EQ(tab->m_multCount, 50);
    EXPECT_TRUE(tab->lowerMultiButtons[0]->activeSelf());
}

TEST_F(FurnaceScreenTest, TheBoostRollEndsOnTheLevelInForce) {
    UIFurnaceTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    IAPController::subscribedNow = true;  // the reward without a video
    tab->AdBoostClicked();
    IAPController::subscribedNow = false;
    ASSERT_TRUE(FurnaceController::FurnaceAdBoosted);
    EXPECT_EQ(FurnaceController::AdBoostDurationSec, FurnaceController::kAdBoostSeconds);
    RunFor(6.0);
    tab->RefreshAdBoostStatus();
    EXPECT_EQ(tab->boostNumTxtParams->Parameters().at("NUM"), std::string(engine::EnumName(FurnaceController::BoostLevel)));
    EXPECT_EQ(tab->boostButtonLoc->Term(), UIFurnaceTab::kRerollTerm);
    EXPECT_TRUE(tab->TimerRoot->activeSelf());
}

TEST_F(FurnaceScreenTest, ThePickerShowsTheUnlockedBiomesAndOpensTheCurrentOne) {
    GameData::biomesUnlocked[engine::EnumIndexOf(Biomes::Desert)] = false;
    UIScreenManager::Instance->Show(UIFurnaceBlockSelectScreen::kScreenName);
    auto* picker = UIScreenManager::Instance->GetScreenComponent<UIFurnaceBlockSelectScreen>();
    ASSERT_NE(picker, nullptr);
    std::vector<Biomes> shown;
    for (const auto& [biome, group] : picker->m_widgets)
        if (group->gameObject()->activeSelf()) shown.push_back(biome);
    EXPECT_EQ(shown, std::vector<Biomes>{Biomes::Plain});
    UIBlockBiomeGroup* plain = picker->m_widgets.at(Biomes::Plain).get();
    EXPECT_FALSE(plain->isExpanded());
    Frames(3);
    EXPECT_TRUE(plain->isExpanded()) << "the current biome opens a frame later";
    EXPECT_FALSE(UIFurnaceBlockSelectScreen::biomeTabExpanded[0]) << "and that opening is not remembered";
    // A cell's tap chooses its block and closes the picker.
    ASSERT_FALSE(plain->m_children.empty());
    const BlockIndex chosen = plain->m_children.front()->selectedBlock;
    plain->m_children.front()->OnSelectBlock();
    Frames(2);
    EXPECT_EQ(FurnaceController::SelectedBlock, chosen);
    EXPECT_EQ(UIScreenManager::Instance->GetScreenComponent<UIFurnaceBlockSelectScreen>(), nullptr);
}

} // namespace
