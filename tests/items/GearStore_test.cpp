// The gear store's rows and buying: what each kind of row shows and when it is off sale, the
// order of the display list, the price text, refusals that cost nothing, and the lacking-block
// message counted over failed purchases.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/BossPPSItemData.h"
#include "items/GearStoreItem.h"
#include "items/RunicDust.h"
#include "items/UIGearStoreItem.h"
#include "items/UIGearStoreTab.h"
#include "mining/MythicalBlockController.h"
#include "state/EconomyTest.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"

namespace {

using Kind = Struts::ItemType;

// Puts gear store rows into chosen states and checks what they show, how they sort and what buying
// them does. Some tests build a GearStoreItem alone, and others reach one through the row widget,
// whose buy button runs the purchase. The input is static game state: block counts, item levels,
// the active season and the prestige level. A row takes that state in when it is built or updated,
// so each test sets the state first and builds or refreshes the row afterwards. The count of
// failed purchases is static too, and so is shared by the rows.
class GearStoreTest : public tw::test::EconomyTest {
protected:
    // Hands back a reference, so the same call can stock the inventory and check what a purchase
    // left. The enum value is the array index.
    static int32_t& Held(BlockIndex b) { return GameData::activeBlockInventory[static_cast<size_t>(b)]; }
    // A row widget on its own, showing a fresh row of that kind.
    UIGearStoreItem* Widget(Kind kind, int32_t index) {
        engine::GameObject* go = engine::Object::Instantiate(*UIGearStoreItem::CellTemplate(), nullptr);
        auto* widget = go->GetComponent<UIGearStoreItem>();
        // The target has to be in place before UpdateView, which fills the widget from it.
        widget->targetItem = std::make_shared<GearStoreItem>(kind, index);
        widget->UpdateView();
        return widget;
    }
};

TEST_F(GearStoreTest, RowsShowTheGainOfTheNextLevelAndTheirPriceProgress) {
    // Set before the row is built: with level 4 owned, the row offers level 5, and its label gives
    // what that one step adds.
    GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Helmet)] = 4;
    GearStoreItem helmet(Kind::Equipment, 0);
    EXPECT_EQ(helmet.subLabel, "+30 PPS");
    EXPECT_EQ(helmet.nextLevel, 5);
    // The terms and the currency both follow the level on offer: Ice is part of the name and also
    // the block that pays for it.
    EXPECT_EQ(helmet.multiTerms, (std::vector<std::string>{"Ice", "Helmet"}));
    EXPECT_EQ(helmet.iCost->currencyBlock, BlockIndex::Ice);

    struct Case {
        BlockIndex block;
        int32_t cost, held;
        const char* text;
    } cases[] = {{BlockIndex::Dirt, 12500, 500, "500/12.5 K"}, {BlockIndex::Dirt, 12500, 12500, "12.5 K"},
                 {BlockIndex::Dirt, 9999, 0, "0/9999"},     {BlockIndex::Runic, 12500, 0, "12500"}};
    // One row serves all four cases, because UpdateCostProgress works the label out afresh from
    // the cost and the count held. 500 of 12500 gives "500/12.5 K", and once the full 12500 is
    // held only the price is left. 9999 is still written out in full. A runic price is neither
    // shortened nor given a held part, even with nothing in hand.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Held(c.block) = c.held;
        helmet.iCost = ItemCost(c.block, c.cost, false);
        helmet.UpdateCostProgress();
        EXPECT_EQ(helmet.costLabel, c.text);
    }

    // A boss item two levels in, and the machine rows while no machine can be placed.
    GameData::bossItemLevels[static_cast<size_t>(Struts::BossPPSItem::BunnyItem)] = 2;
    // The prestige level limits how far a boss item can rise. At prestige 2 an item with two
    // levels may still take its third, which is the "3" in the terms below.
    PrestigeController::Level = 2;
    GearStoreItem bunny(Kind::BossPPSItem, 0);
    EXPECT_FALSE(bunny.skipped);
    EXPECT_EQ(bunny.subLabel, "+1500 PPS");
    // The price climbs with the levels owned: 35 here with two, against 25 for the first level in
    // the buying test further down.
    EXPECT_EQ(bunny.iCost->cost, 35);
    EXPECT_EQ(bunny.multiTerms, (std::vector<std::string>{"Bunny Item", "3"}));
    EXPECT_TRUE(GearStoreItem(Kind::MythicalItem, 0).skipped);
}

TEST_F(GearStoreTest, SeasonsAndOwnershipDecideWhichTreasuresAndPowerupsAreOnSale) {
    struct Case {
        SpecialEvent season;
        Kind kind;
        int32_t index;
        bool onSale;
    } cases[] = {
        {SpecialEvent::None, Kind::StorePowerup, 2, false},  // LeafFall
        {SpecialEvent::Harvest, Kind::StorePowerup, 2, true},
        {SpecialEvent::None, Kind::StorePowerup, 0, true},
        {SpecialEvent::Winter, Kind::SeasonalTreasure, static_cast<int32_t>(SeasonalTreasure::Wreath), true},
        {SpecialEvent::NewYear, Kind::SeasonalTreasure, static_cast<int32_t>(SeasonalTreasure::Wreath), true},
        {SpecialEvent::Harvest, Kind::SeasonalTreasure, static_cast<int32_t>(SeasonalTreasure::Wreath), false},
        {SpecialEvent::Winter, Kind::SeasonalTreasure, static_cast<int32_t>(SeasonalTreasure::SnoMonUltronPPSItem), false},
        {SpecialEvent::BossRush, Kind::SeasonalTreasure, static_cast<int32_t>(SeasonalTreasure::BossRushRunic), true},
        {SpecialEvent::Heart, Kind::SeasonalTreasure, static_cast<int32_t>(SeasonalTreasure::PileOfCandy), true},
    };
    // The season is switched before each row is built, since the constructor already settles
    // whether the row is skipped. The Wreath shows that one treasure can belong to two seasons,
    // Winter and NewYear, and the SnoMonUltronPPSItem that an item can stay off sale in Winter.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.season)) + " " + std::to_string(c.index));
        EventController::ACTIVE_SEASON = c.season;
        EXPECT_EQ(!GearStoreItem(c.kind, c.index).skipped, c.onSale);
    }
    EventController::ACTIVE_SEASON = SpecialEvent::BossRush;
    GearStoreItem runic(Kind::SeasonalTreasure, static_cast<int32_t>(SeasonalTreasure::BossRushRunic));
    EXPECT_EQ(runic.subLabel, "+50 Runic");
    // The row built above does not notice the new ownership by itself. UpdateItem makes it look
    // again, with the season unchanged, so ownership alone takes it off sale.
    GameData::seasonalTreasures[static_cast<size_t>(SeasonalTreasure::BossRushRunic)] = true;
    runic.UpdateItem();
    EXPECT_TRUE(runic.skipped);  // owned: never offered again
    EventController::ACTIVE_SEASON = SpecialEvent::Winter;
    EXPECT_EQ(GearStoreItem(Kind::SeasonalTreasure, static_cast<int32_t>(SeasonalTreasure::HolidayTree)).subLabel, "+20% PPS");
}

TEST_F(GearStoreTest, TheDisplayOrderPutsBlockPricesAndAffordableRowsFirst) {
    // A price of 0 can be met with an empty inventory, while a price of 1 is out of reach only as
    // long as the player holds none of that block. Stocking Dirt or runic before these rows are
    // compared would upset the cases.
    auto row = [](bool runic, bool affordable, int32_t index) {
        GearStoreItem r(Kind::None, 0);
        r.iCost = ItemCost(runic ? BlockIndex::Runic : BlockIndex::Dirt, affordable ? 0 : 1, false);
        r.originalListIndex = index;
        return r;
    };
    GearStoreItem unpriced(Kind::None, 0);
    // Index 9 would put this row last by list order, so coming before index 1 can only be due to
    // its counting as affordable.
    unpriced.originalListIndex = 9;
    struct Case {
        GearStoreItem x, y;
        bool before;
    } cases[] = {
        {row(false, false, 1), row(true, true, 0), true},     // blocks before runic, whatever is affordable
        {row(false, true, 5), row(false, false, 1), true},    // affordable first
        {unpriced, row(false, false, 1), true},               // no price counts as affordable
        {row(false, true, 1), row(false, true, 2), true},     // then the list order
        {row(false, true, 2), row(false, true, 2), false},    // never before itself
    };
    // A sort needs a strict order, so when x comes before y the reverse must be false. The last
    // case has two equal rows, where false is the right answer in both directions and the second
    // check is left out.
    for (const Case& c : cases) {
        EXPECT_EQ(UIGearStoreTab::SortsBefore(c.x, c.y), c.before);
        if (c.before) {
            EXPECT_FALSE(UIGearStoreTab::SortsBefore(c.y, c.x));
        }
    }
}

TEST_F(GearStoreTest, RowsThatCannotBeBoughtRefuseBeforeAnythingIsPaid) {
    // A boss item past its prestige limit, with souls in hand.
    GameData::bossItemLevels[static_cast<size_t>(Struts::BossPPSItem::WitchItem)] = 1;
    // With souls in hand, a charge taken before the refusal would show up as a lower count.
    Held(BlockIndex::WitchSoul) = 100;
    UIGearStoreItem* witch = Widget(Kind::BossPPSItem, static_cast<int32_t>(Struts::BossPPSItem::WitchItem));
    EXPECT_TRUE(witch->targetItem->skipped);
    witch->OnBuyButton();
    EXPECT_EQ(Held(BlockIndex::WitchSoul), 100);
    EXPECT_EQ(GameData::bossItemLevels[static_cast<size_t>(Struts::BossPPSItem::WitchItem)], 1);

    // A machine that cannot rise keeps its mythical blocks.
    Held(BlockIndex::TearsOfFrost) = 100;
    UIGearStoreItem* frost = Widget(Kind::MythicalItem, 0);
    frost->OnBuyButton();
    EXPECT_EQ(Held(BlockIndex::TearsOfFrost), 100);

    // A boss item on sale is bought with its souls.
    UIGearStoreItem* bunny = Widget(Kind::BossPPSItem, 0);
    // The souls arrive after the widget was built, so the view is refreshed to drop the held part
    // of its price. 30 held less the price of 25 leaves the 5 checked below.
    Held(BlockIndex::BunnySoul) = 30;
    bunny->UpdateView();
    EXPECT_EQ(bunny->priceText->text, "25");
    bunny->OnBuyButton();
    EXPECT_EQ(Held(BlockIndex::BunnySoul), 5);
    // The Witch level was written straight into the array, yet its 1200 is in the sum, so the
    // total comes from the levels owned and is not just raised by the 1500 bought here.
    EXPECT_EQ(GameData::rawPPS, 1500.0 + 1200.0);  // with the Witch item's level
}

TEST_F(GearStoreTest, TheLackingBlockMessageComesOnTheSixthFailureThenAfterSixteenMore) {
    PopupViewController* popups = PopupViewController::Create();
    ASSERT_NE(popups, nullptr);
    UIGearStoreItem* helmet = Widget(Kind::Equipment, 0);
    std::vector<int> shownAt;
    for (int failure = 1; failure <= 40; ++failure) {
        helmet->OnBuyButton();
        if (popups->CurrentPopupType() == &typeid(FlybyPopup)) {
            shownAt.push_back(failure);
            // Without this the same message would still be current at the next failure and would
            // be counted again.
            popups->ClearCurrentPopup();
            Frames(2);  // the queue lets the finished message go
        }
    }
    // The wait grows after each message: five silent failures before the first, fifteen before the
    // second, and the eighteen left up to the 40th bring no third.
    EXPECT_EQ(shownAt, (std::vector<int>{6, 22}));
    EXPECT_EQ(GameData::ppsEquipmentLevels[0], 0);
    // A runic price that fails is not counted.
    const int32_t remaining = UIGearStoreTab::errorCountRemaining;
    RunicDust::Setup(0);
    UIGearStoreItem* refresh = Widget(Kind::StorePowerup, 0);
    refresh->OnBuyButton();
    EXPECT_EQ(UIGearStoreTab::errorCountRemaining, remaining);
}

} // namespace
