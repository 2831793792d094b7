// The pickaxe store: which pickaxes are offered (season, runic, special biomes, bosses), the
// held/price text, prices that follow an event's rebuild of the catalogue, the empty hint, buying
// back to the main screen, the not-enough flyby only now and then, and the legacy info card.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "items/RunicDust.h"
#include "mining/MainSceneMiningTest.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeInfoPopup.h"
#include "pickaxes/PickaxeStoreRow.h"
#include "pickaxes/UIPickaxeStoreRow.h"
#include "pickaxes/UIPickaxeStoreTab.h"
#include "progression/PrestigeController.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPickaxes.h"
#include "store/UIStoreScreen.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupLook.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

namespace {

using PC = PickaxeController;

class PickaxeStoreTest : public tw::test::MainSceneMiningTest {
protected:
    UIPickaxeStoreTab* Open() {
        UIScreenManager::Instance->Show(ScreenNames::StoreScreen);
        Frames(1);
        auto* store = UIScreenManager::Instance->GetScreenComponent<UIStoreScreen>();
        if (!store || !store->tabWindowController) return nullptr;
        UITabbedWindow* window = store->tabWindowController.get();
        if (window->TabCount() <= UIStoreScreen::kPickaxeTab) return nullptr;
        window->ShowTabIndex(UIStoreScreen::kPickaxeTab);
        Frames(1);
        return window->tabChildren[UIStoreScreen::kPickaxeTab]->GetComponent<UIPickaxeStoreTab>();
    }
    static UIPickaxeStoreRow* RowOf(UIPickaxeStoreTab* tab, Pickaxe p) {
        for (auto& [row, widget] : tab->m_pickToWidgetDict)
            if (row->pick == p) return widget.get();
        return nullptr;
    }
    static bool Offered(UIPickaxeStoreTab* tab, Pickaxe p) {
        UIPickaxeStoreRow* row = RowOf(tab, p);
        return row && !row->targetItem->skipped && row->gameObject()->activeSelf();
    }
    static void Hold(BlockIndex b, int32_t n) { GameData::activeBlockInventory[static_cast<size_t>(b)] = n; }
    static void Build(SpecialEvent e) {
        EventController::ACTIVE_SEASON = e;
        PC::UpdatePickaxeStats();
    }
    static size_t FlybysShownOrWaiting() {
        PopupViewController* q = PopupViewController::Find();
        if (!q) return 0;
        size_t n = q->currentView && dynamic_cast<FlybyPopup*>(q->currentView.get()) ? 1 : 0;
        for (auto& v : q->popupQueue) n += dynamic_cast<FlybyPopup*>(v.get()) ? 1 : 0;
        return n;
    }
};

TEST_F(PickaxeStoreTest, TheStoreButtonOpensThePickaxeStoreWithHeldOverPriceInRedAndThePlainPriceWhenHeld) {
    UIPickaxeStoreTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(Offered(tab, Pickaxe::Clay));  // Plain's own pickaxe
    UIPickaxeStoreRow* row = RowOf(tab, Pickaxe::Clay);
    const int32_t price = row->targetItem->iCost->cost;
    ASSERT_GT(price, 1);
    struct Case {
        int32_t held;
        std::string text;
        engine::Color color;
        bool affordable;
    } cases[] = {{price - 1, std::to_string(price - 1) + "/" + row->targetItem->costLabelSuffix, PopupLook::kPriceShort, false},
                 {price, row->targetItem->costLabelSuffix, engine::Color::White(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        Hold(BlockIndex::Clay, c.held);
        tab->UpdateView();
        EXPECT_EQ(row->costText->text, c.text);
        EXPECT_EQ(row->costText->color, c.color);
        EXPECT_EQ(row->targetItem->IsAffordable(), c.affordable);
    }
    // Affordable rows come first.
    EXPECT_EQ(tab->m_pickItems.front()->pick, Pickaxe::Clay);
}

TEST_F(PickaxeStoreTest, SeasonsDecideTheRunicAndSeasonalOffers) {
    RunicDust::Setup(1000);
    struct Case {
        SpecialEvent season;
        Pickaxe pick;
        bool offered;
    } cases[] = {
        {SpecialEvent::None, Pickaxe::Zeal, true},        // runic, no season, nothing running
        {SpecialEvent::Halloween, Pickaxe::Zeal, false},  // runic, no season, a season running
        {SpecialEvent::None, Pickaxe::Candy, false},      // runic outside its own season
        {SpecialEvent::Halloween, Pickaxe::Candy, false},
        {SpecialEvent::Winter, Pickaxe::Candy, true},     // its season: candy-priced, candy held
    };
    Hold(BlockIndex::WinterCandy, 1);
    UIPickaxeStoreTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.season)) + " " + std::string(engine::EnumName(c.pick)));
        Build(c.season);
        tab->UpdateView();
        EXPECT_EQ(Offered(tab, c.pick), c.offered);
    }
}

TEST_F(PickaxeStoreTest, AnEventPriceIsShownAndChargedAfterTheRebuild) {
    RunicDust::Setup(1000);
    UIPickaxeStoreTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    UIPickaxeStoreRow* row = RowOf(tab, Pickaxe::Zeal);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->targetItem->iCost->currencyBlock, BlockIndex::Runic);

    Build(SpecialEvent::Heart);  // the team pickaxes cost arrows now
    const int32_t arrows = PC::GetBlockCost(Pickaxe::Zeal);
    ASSERT_EQ(PC::GetPurchaseBlock(Pickaxe::Zeal), BlockIndex::GoldenEnchantArrow);
    tab->UpdateView();
    ASSERT_TRUE(Offered(tab, Pickaxe::Zeal));
    EXPECT_EQ(row->targetItem->iCost->currencyBlock, BlockIndex::GoldenEnchantArrow);
    EXPECT_EQ(row->costText->text, "0/" + std::to_string(arrows));

    Hold(BlockIndex::GoldenEnchantArrow, arrows);
    const int32_t runic = RunicDust::GetCount();
    row->OnBuyButton();
    EXPECT_TRUE(PC::IsUnlocked(Pickaxe::Zeal));
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::GoldenEnchantArrow), 0);
    EXPECT_EQ(RunicDust::GetCount(), runic);
    // Bought: back to the main screen; its row hides.
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), ScreenNames::Main);
    tab->UpdateView();
    EXPECT_FALSE(Offered(tab, Pickaxe::Zeal));
}

TEST_F(PickaxeStoreTest, FailedBuysShowTheFlybyAtTheSixthThenSixteenAndTwentySixLater) {
    UIPickaxeStoreTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    UIPickaxeStoreRow* row = RowOf(tab, Pickaxe::Clay);
    ASSERT_NE(row, nullptr);
    int failures = 0;
    auto failUntil = [&](int n) {
        while (failures < n) {
            row->OnBuyButton();
            ++failures;
        }
    };
    struct Case {
        int failures;
        size_t flybys;
    } cases[] = {{5, 0}, {6, 1}, {21, 1}, {22, 2}, {47, 2}, {48, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failures);
        failUntil(c.failures);
        EXPECT_EQ(FlybysShownOrWaiting(), c.flybys);
    }
    EXPECT_FALSE(PC::IsUnlocked(Pickaxe::Clay));
    EXPECT_EQ(tab->errorCountToPopup, 36);
}

TEST_F(PickaxeStoreTest, WithNothingOfferedTheHintSaysWhy) {
    // Every store row hidden: each listed pickaxe owned, so the hint follows what is still missing.
    for (Pickaxe p : engine::EnumValues<Pickaxe>())
        if (PC::IsPurchasable(p)) {
            GameData::pickaxesUnlocked[static_cast<size_t>(p)] = true;
            GameData::pickaxeLevels[static_cast<size_t>(p)] = 1;
        }
    UIPickaxeStoreTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->emptyTextLoc->gameObject()->activeSelf());
    EXPECT_EQ(tab->emptyTextLoc->Term(), UIPickaxeStoreTab::GetEmptyTextTerm());
    const bool chestsLeft = !PC::AllNormalChestPickaxesUnlocked();
    EXPECT_EQ(UIPickaxeStoreTab::GetEmptyTextTerm(),
              chestsLeft ? UIPickaxeStoreTab::emptyNeedChest : UIPickaxeStoreTab::emptyAllUnlocked);
    for (Pickaxe p : engine::EnumValues<Pickaxe>()) {
        GameData::pickaxesUnlocked[static_cast<size_t>(p)] = true;
        GameData::pickaxeLevels[static_cast<size_t>(p)] = 1;
    }
    EXPECT_EQ(UIPickaxeStoreTab::GetEmptyTextTerm(), UIPickaxeStoreTab::emptyAllUnlocked);
    // A new player who lacks a biome pickaxe and TwilightForest gets the biome hint.
    GameData::pickaxesUnlocked[static_cast<size_t>(Pickaxe::Clay)] = false;
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Clay)] = 0;
    ASSERT_FALSE(PC::AllBiomePickaxesUnlocked());
    EXPECT_EQ(UIPickaxeStoreTab::GetEmptyTextTerm(), UIPickaxeStoreTab::emptyNeedBiome);
}

TEST_F(PickaxeStoreTest, TheInfoButtonQueuesTheLegacyCardWithOneColumnBeforePrestige) {
    UIPickaxeStoreTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    RowOf(tab, Pickaxe::Clay)->OnInfoButton();
    PopupViewController* q = PopupViewController::Find();
    ASSERT_NE(q, nullptr);
    Frames(2);
    auto* card = dynamic_cast<PickaxeInfoPopup*>(q->currentView.get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->pickaxe, Pickaxe::Clay);
    EXPECT_FALSE(card->showNextLvl);
    EXPECT_EQ(card->lvlTxt, "Stats:");
    // Owned after a prestige: both columns, the stats back at the left.
    PrestigeController::SetPrestigeLevel(1);
    GameData::pickaxesUnlocked[static_cast<size_t>(Pickaxe::Clay)] = true;
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Clay)] = 1;
    PickaxeInfoPopup owned(Pickaxe::Clay);
    EXPECT_TRUE(owned.showNextLvl);
    EXPECT_EQ(owned.lvlTxt, "Level 1");
    EXPECT_LT(owned.rStats->rect.x, card->rStats->rect.x);
    // A passive text makes the card a tenth taller.
    if (!PC::GetPassivePowerText(Pickaxe::Zeal).empty()) {
        PickaxeInfoPopup passive(Pickaxe::Zeal);
        EXPECT_NE(passive.flavorText.find("<color=orange>"), std::string::npos);
    }
}

} // namespace
