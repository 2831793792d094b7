// The idle-income gear: armour and weapon rates, limits, prices and pictures; the biome items'
// rates, prices, store rule and purchase; the seasonal treasures' share of the income, their
// purchase and the season lists chests draw from; and the gear levels through the save record.
#include <gtest/gtest.h>

#include "chests/ItemCost.h"
#include "chests/rewards/ItemTiers.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "items/BossPPSItemData.h"
#include "items/GearArt.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "items/RunicDust.h"
#include "items/SeasonalGear.h"
#include "save/EncryptPrefs.h"
#include "save/SavedState.h"
#include "state/EconomyTest.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "support/PlayingSounds.h"

namespace {

using Eq = PPSEquipment;

// The helpers below write levels, held blocks and ownership straight into GameData. That skips
// prices, level limits and the income, so a test that reads rawPPS after such a write must call
// updatePPS first.
class GearCatalogTest : public tw::test::EconomyTest {
protected:
    // The base fixture has to set up first; the gear art is registered on top of the state it
    // leaves.
    void SetUp() override {
        EconomyTest::SetUp();
        GearArt::Register();
    }
    // Hands back a reference into the level list, so a test both reads and assigns through it. The
    // enum value is the index and the list must already be long enough, as nothing here checks the
    // range.
    static int32_t& Level(Eq e) { return GameData::ppsEquipmentLevels[static_cast<size_t>(e)]; }
    static int32_t& Level(BiomeItem b) { return GameData::biomeItems[static_cast<size_t>(b)]; }
    static int32_t& Held(BlockIndex b) { return GameData::activeBlockInventory[static_cast<size_t>(b)]; }
    // Marks the treasure as owned without paying for it. The income does not follow until
    // updatePPS runs.
    static void Own(SeasonalTreasure t) { GameData::seasonalTreasures[static_cast<size_t>(t)] = true; }
};

// ---- armour and weapons ----

TEST_F(GearCatalogTest, ArmourAndWeaponRatesFollowTheTierTable) {
    // A tier has 34 levels, and a finished tier stays in the sum. Helmet 35 is one whole tier plus
    // the first step of the next, 7455 + 2.5 = 7457.5, and level 68 is 2 * 7455 = 14910. Levels of
    // zero and below earn nothing.
    struct Case {
        Eq item;
        int32_t level;
        float rate;
    } cases[] = {
        {Eq::Helmet, 0, 0},       {Eq::Helmet, -3, 0},       {Eq::Helmet, 1, 2.5f},     {Eq::Helmet, 5, 60},
        {Eq::Helmet, 34, 7455},   {Eq::Helmet, 35, 7457.5f}, {Eq::Helmet, 68, 14910},   {Eq::Helmet, 69, 14912.5f},
        {Eq::Chestplate, 34, 4473}, {Eq::Leggings, 34, 2982}, {Eq::Boots, 34, 1243},   {Eq::Shovel, 34, 8698},
        {Eq::Hoe, 34, 7455},      {Eq::Axe, 34, 6461},       {Eq::Sword, 34, 5467},     {Eq::Shovel, 3, 22},
        {Eq::Sword, 102, 3 * 5467.0f},
    };
    // The comparison is exact, which works because the rates in the table are whole numbers or
    // halves that a float holds without rounding.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.item)) + " level " + std::to_string(c.level));
        EXPECT_EQ(PPSGear::GetPPSrateForItem(c.item, c.level), c.rate);
    }
    // The rate is a running total and not a price per level: the steps between these entries are
    // 5, 8, 10, 12, 15 and 18. Entry 0 belongs to level 4, hence the level - 4 below.
    const float boots[] = {5, 10, 18, 28, 40, 55, 73};
    for (int32_t level = 4; level <= 10; ++level)
        EXPECT_EQ(PPSGear::GetPPSrateForItem(Eq::Boots, level), boots[level - 4]) << "Boots level " << level;
}

TEST_F(GearCatalogTest, PrestigeOpensTheNextTierOfEveryPiece) {
    // The last level is 34 * (prestige + 1). At prestige 0 a helmet at 33 has one level left to
    // sell, and at 34 it leaves the store.
    Level(Eq::Helmet) = 33;
    EXPECT_EQ(PPSGear::FinalLevelForItem(Eq::Helmet), 34);
    EXPECT_TRUE(PPSGear::ShowInStore(Eq::Helmet));
    Level(Eq::Helmet) = 34;
    EXPECT_FALSE(PPSGear::ShowInStore(Eq::Helmet));
    // Level 34 is tier 0's last tail, paid in Enderium.
    EXPECT_EQ(PPSGear::GetCostForPPS(Eq::Helmet, 34).currencyBlock, BlockIndex::Enderium);

    // One prestige moves the limit to 68, so the helmet still standing at 34 is offered again
    // without any change to its level.
    PrestigeController::Level = 1;
    EXPECT_EQ(PPSGear::FinalLevelForItem(Eq::Sword), 68);
    EXPECT_TRUE(PPSGear::ShowInStore(Eq::Helmet));
    // Level 35 is tail 1 of the second tier, so the price block starts over from the one level 1
    // uses: Dirt for the helmet, Wood for the sword.
    EXPECT_EQ(PPSGear::GetCostForPPS(Eq::Helmet, 35).currencyBlock, BlockIndex::Dirt);
    EXPECT_EQ(PPSGear::GetCostForPPS(Eq::Sword, 35).currencyBlock, BlockIndex::Wood);
}

TEST_F(GearCatalogTest, PricesRiseByTierAndAreNamedByTail) {
    // Levels 1, 35 and 69 are the same tail in three tiers. They keep the block, Dirt, while the
    // amount goes from 100 to 103 to 104.
    struct Case {
        Eq item;
        int32_t level;
        BlockIndex block;
        int32_t cost;
    } cases[] = {
        {Eq::Helmet, 1, BlockIndex::Dirt, 100},     {Eq::Helmet, 35, BlockIndex::Dirt, 103},
        {Eq::Helmet, 69, BlockIndex::Dirt, 104},    {Eq::Helmet, 3, BlockIndex::Sand, 100},
        {Eq::Sword, 1, BlockIndex::Wood, 75},       {Eq::Boots, 2, BlockIndex::Clay, 10},
        {Eq::Axe, 3, BlockIndex::Cactus, 125},      {Eq::Shovel, 34, BlockIndex::Enderium, 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.item)) + " level " + std::to_string(c.level));
        const ItemCost price = PPSGear::GetCostForPPS(c.item, c.level);
        EXPECT_EQ(price.currencyBlock, c.block);
        EXPECT_EQ(price.cost, c.cost);
    }
    // The store discount comes off the payable amount.
    SetStat(Stat::StoreDiscount, 10);
    // The price is worked out at the time of the call, so the 10 percent comes off at once: 100
    // becomes 90. The treasure prices further down are kept objects and are checked after an
    // update event instead.
    EXPECT_EQ(PPSGear::GetCostForPPS(Eq::Helmet, 1).cost, 90);
    // The tail number alone does not name the material. Tail 3 is leather for a helmet but cactus
    // for a hoe, so the piece has to be passed along with it.
    EXPECT_EQ(PPSGear::GetLocTermForTailLevel(Eq::Helmet, 3), "GEAR/GEAR_TIER_LEATHER");
    EXPECT_EQ(PPSGear::GetLocTermForTailLevel(Eq::Hoe, 3), "GEAR/GEAR_TIER_CACTUS");
}

TEST_F(GearCatalogTest, PicturesShowTheTailAndAGlowFromTheSecondTier) {
    std::shared_ptr<engine::Sprite> img, glow;
    // Starts fully transparent, so the check for white below shows that GetTextures really wrote
    // the colour.
    engine::Color colour{0, 0, 0, 0};
    // Level 0 means the piece is not owned yet, and it is shown with the picture of level 1. In
    // the first tier there is no glow and the tint stays white.
    PPSGear::GetTextures(Eq::Axe, 0, img, glow, colour, false);
    EXPECT_EQ(img, PPSGear::GetPPSTexture(Eq::Axe, 1));
    EXPECT_EQ(glow, nullptr);
    EXPECT_EQ(colour, engine::Color::White());

    // Level 43 is tail 9 of the second tier: the picture comes from the tail (43 - 34 = 9), the
    // colour from the zero-based tier, 1.
    PPSGear::GetTextures(Eq::Shovel, 34 + 9, img, glow, colour, true);
    // Two missing pictures would compare equal, so this must hold before the next check means
    // anything. The glow and the fallback picture below get a null check for the same reason.
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img, PPSGear::GetPPSTexture(Eq::Shovel, 9));
    EXPECT_EQ(glow, engine::Resources::Load<engine::Sprite>("Textures/Items/Equipment/_glow/Shovel-glow4"));
    EXPECT_NE(glow, nullptr);
    EXPECT_EQ(colour, ItemTiers::GetTierColor(1));

    // A tail without a picture of its own shows the piece's picture 0.
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("Textures/Items/Equipment/Helmet40"), nullptr);
    EXPECT_EQ(PPSGear::GetPPSTexture(Eq::Helmet, 40), PPSGear::GetPPSTexture(Eq::Helmet, 0));
    EXPECT_NE(PPSGear::GetPPSTexture(Eq::Helmet, 0), nullptr);
}

// ---- biome items ----

TEST_F(GearCatalogTest, BiomeItemsEarnPerLevelAndPriceAlongTheCurve) {
    // The rate is linear in the level, 3 * 2100 = 6300, unlike the armour's growing steps.
    EXPECT_EQ(PPSBiomeItems::GetPPSrateForItem(BiomeItem::ReactorCore, 3), 6300);
    EXPECT_EQ(PPSBiomeItems::GetPPSrateForItem(BiomeItem::ReactorCore, 0), 0);
    // A biome's items need not have neighbouring indexes: Cave jumps from 15 to 38. Code that
    // walks a biome must use this list and not a first-to-last range. A biome without items gives
    // an empty list.
    EXPECT_EQ(PPSBiomeItems::GetIntIndexesForBiome(Biomes::Cave), (std::vector<int32_t>{12, 13, 14, 15, 38, 39}));
    EXPECT_TRUE(PPSBiomeItems::GetIntIndexesForBiome(Biomes::Lucky).empty());

    // Entry n is the price of the next level when n levels are owned. The steps are not all alike:
    // Paper goes up by 5 after the first level and by 1 after that.
    const std::pair<BiomeItem, std::vector<int32_t>> curves[] = {
        {BiomeItem::CarrotOnStick, {25, 26, 27, 28}},  // base 25, Wood
        {BiomeItem::Paper, {150, 155, 156, 157}},
    };
    for (const auto& [item, prices] : curves)
        for (int32_t level = 0; level < 4; ++level) {
            // GetCost takes no level; it reads the owned one from GameData, so the level has to be
            // set before the call.
            Level(item) = level;
            const ItemCost price = PPSBiomeItems::GetCost(item);
            EXPECT_EQ(price.cost, prices[static_cast<size_t>(level)]) << engine::EnumName(item) << " level " << level;
            EXPECT_EQ(price.currencyBlock, BlockIndex::Wood);
        }
}

TEST_F(GearCatalogTest, BiomeItemsAreOfferedByUnlockOrHeldBlockUpToThePrestigeLevel) {
    // A new player: Plain is unlocked, each of its items can be bought once.
    EXPECT_TRUE(PPSBiomeItems::ShowInStore(BiomeItem::CarrotOnStick));
    EXPECT_FALSE(PPSBiomeItems::ShowInStore(BiomeItem::HeadScarf));  // Desert is locked
    // The limit is prestige + 1 levels. One level fills it at prestige 0, and raising the prestige
    // to 1 below opens the second.
    Level(BiomeItem::CarrotOnStick) = 1;
    EXPECT_FALSE(PPSBiomeItems::ShowInStore(BiomeItem::CarrotOnStick));
    PrestigeController::Level = 1;
    EXPECT_TRUE(PPSBiomeItems::ShowInStore(BiomeItem::CarrotOnStick));

    // A special biome's item shows only while its price block is held, unlocked or not.
    EXPECT_FALSE(PPSBiomeItems::ShowInStore(BiomeItem::ReactorCore));
    Held(BlockIndex::Uranium) = 1;
    EXPECT_TRUE(PPSBiomeItems::ShowInStore(BiomeItem::ReactorCore));
    Held(BlockIndex::Uranium) = 0;
    // The core is at level 0 and the prestige is 1, so the level limit cannot be what hides it
    // here. The missing Uranium does, even with its biome open.
    GameData::biomesUnlocked[static_cast<size_t>(Biomes::Wasteland)] = true;
    EXPECT_FALSE(PPSBiomeItems::ShowInStore(BiomeItem::ReactorCore));
}

TEST_F(GearCatalogTest, BiomeItemPurchasePaysRaisesTheLevelAndTheIncome) {
    tw::test::StartSoundManager();
    Frames(1);
    // Not offered: refused without a sound.
    Held(BlockIndex::Sand) = 10000;
    // The store rule is asked before the purse. Desert is locked, so a large stock of Sand does
    // not help and none of it is taken.
    EXPECT_FALSE(PPSBiomeItems::AttemptPurchase(BiomeItem::HeadScarf));
    EXPECT_EQ(Held(BlockIndex::Sand), 10000);
    EXPECT_TRUE(tw::test::PlayingSoundLabels().empty());

    // Too little: nothing changes but the sound.
    Held(BlockIndex::Wood) = 24;
    EXPECT_FALSE(PPSBiomeItems::AttemptPurchase(BiomeItem::CarrotOnStick));
    EXPECT_EQ(Held(BlockIndex::Wood), 24);
    EXPECT_EQ(Level(BiomeItem::CarrotOnStick), 0);
    // The whole list is compared, so exactly one sound may be playing: the refusal above must have
    // added none.
    EXPECT_EQ(tw::test::PlayingSoundLabels(), std::vector<std::string>{"InsufficientFunds"});

    Held(BlockIndex::Wood) = 30;
    EXPECT_TRUE(PPSBiomeItems::AttemptPurchase(BiomeItem::CarrotOnStick));
    // The price at level 0 is 25, so 30 - 25 leaves 5.
    EXPECT_EQ(Held(BlockIndex::Wood), 5);
    EXPECT_EQ(Level(BiomeItem::CarrotOnStick), 1);
    // The purchase refreshes the income itself; no updatePPS call is made here. One level of this
    // item earns 3.
    EXPECT_EQ(GameData::rawPPS, 3.0);
    EXPECT_FALSE(PPSBiomeItems::AttemptPurchase(BiomeItem::CarrotOnStick));  // one level per prestige
}

// ---- seasonal gear ----

TEST_F(GearCatalogTest, SeasonalTreasuresMultiplyTheBaseAndRunicTreasuresPayRunic) {
    // Paper earns 20 a level, so 50 levels give 1000. The two treasures together add 45 percent of
    // that, 450, which makes 1450.
    Level(BiomeItem::Paper) = 50;  // a base of 1000
    Own(SeasonalTreasure::HolidayTree);
    Own(SeasonalTreasure::LuckyGoldenHorseShoe);
    GameData::updatePPS();
    EXPECT_EQ(GameData::rawPPS, 1450.0);

    // Seasonal items belong to the base that the treasures multiply. Two turkeys at 10 each lift
    // it to 1020, and the 45 percent is then taken from 1020, giving 1479.
    GameData::seasonalItemLevels[static_cast<size_t>(SeasonalItem::CookedTurkey)] = 2;
    GameData::updatePPS();
    EXPECT_EQ(GameData::rawPPS, 1020 + 1020 * 0.45);

    // This treasure pays out 50 Runic Dust once and adds no share to the income, so the rate after
    // the purchase must equal the one kept here. Its price is the full 100 trophies.
    const double before = GameData::rawPPS;
    Held(BlockIndex::ChampionOfTimeTrophy) = 100;
    ASSERT_TRUE(SeasonalGear::AttemptTreasurePurchase(SeasonalTreasure::BossRushRunic));
    EXPECT_EQ(RunicDust::GetCount(), 50);
    EXPECT_EQ(Held(BlockIndex::ChampionOfTimeTrophy), 0);
    EXPECT_TRUE(GameData::seasonalTreasures[static_cast<size_t>(SeasonalTreasure::BossRushRunic)]);
    EXPECT_EQ(GameData::rawPPS, before);

    // Too little: nothing paid, nothing owned.
    EXPECT_FALSE(SeasonalGear::AttemptTreasurePurchase(SeasonalTreasure::Wreath));
    EXPECT_FALSE(GameData::seasonalTreasures[static_cast<size_t>(SeasonalTreasure::Wreath)]);
}

TEST_F(GearCatalogTest, TreasurePricesAreSharedAndFollowTheDiscountExceptHalloween) {
    ItemCost& wreath = SeasonalGear::GetTreasureCost(SeasonalTreasure::Wreath);
    // The addresses are compared, not the values: both calls must return the same object. Whoever
    // keeps the reference then sees later price changes, as the 800 below shows.
    EXPECT_EQ(&wreath, &SeasonalGear::GetTreasureCost(SeasonalTreasure::Wreath));
    EXPECT_EQ(wreath.cost, 1000);
    SetStat(Stat::StoreDiscount, 20);
    // The kept price is checked after this event has been raised. It goes from 1000 to 800 at 20
    // percent off.
    StatController::StoreDiscountUpdated.Invoke();
    EXPECT_EQ(wreath.cost, 800);
    EXPECT_EQ(SeasonalGear::GetTreasureCost(SeasonalTreasure::WitchHat).cost, 100);  // Halloween: no discount
    // Treasures on the skip list have no price entry, so ask HasTreasureCost before
    // GetTreasureCost when a treasure may be one of them.
    for (SeasonalTreasure t : SeasonalGear::skipList) EXPECT_FALSE(SeasonalGear::HasTreasureCost(t)) << engine::EnumName(t);
}

TEST_F(GearCatalogTest, TheSeasonDecidesWhatChestsMayDrop) {
    // The lists are compared in order, so reordering a season's entries fails the test even when
    // the contents match.
    struct Case {
        SpecialEvent season;
        std::vector<SeasonalItem> items;
        std::vector<SeasonalTreasure> treasures;
    } cases[] = {
        {SpecialEvent::Harvest, {SeasonalItem::CookedTurkey, SeasonalItem::Turkey, SeasonalItem::Pumpkin}, {SeasonalTreasure::PumpkinPie}},
        {SpecialEvent::Winter, {SeasonalItem::Ornament, SeasonalItem::Reindeer}, {SeasonalTreasure::SantaHat}},
        {SpecialEvent::NewYear, {SeasonalItem::Ornament, SeasonalItem::Reindeer}, {SeasonalTreasure::SantaHat}},
        {SpecialEvent::Easter, {}, {}},
        {SpecialEvent::Halloween, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.season)));
        // Must run before the candidates are read. Each call replaces the lists instead of adding
        // to them: Easter comes after New Year here and still ends up empty.
        SeasonalGear::populateSeasonalItemAvailability(c.season);
        EXPECT_EQ(SeasonalGear::ChestItemCandidates(), c.items);
        EXPECT_EQ(SeasonalGear::ChestTreasureCandidates(), c.treasures);
    }
    // Earlier copies keep their contents; held unstackables and owned treasures drop out.
    SeasonalGear::populateSeasonalItemAvailability(SpecialEvent::Harvest);
    // Copies the pointer, not the list. Changing the season must therefore put a new list in place
    // and leave this one as it was.
    const auto harvest = SeasonalGear::SeasonalItem_availableList;
    // The lists are not filled again after this. The candidate calls look at what is owned when
    // they are called, and so the turkey and the pie drop out at once.
    GameData::seasonalItemLevels[static_cast<size_t>(SeasonalItem::CookedTurkey)] = 1;
    Own(SeasonalTreasure::PumpkinPie);
    EXPECT_EQ(SeasonalGear::ChestItemCandidates(), (std::vector<SeasonalItem>{SeasonalItem::Turkey, SeasonalItem::Pumpkin}));
    EXPECT_TRUE(SeasonalGear::ChestTreasureCandidates().empty());
    SeasonalGear::populateSeasonalItemAvailability(SpecialEvent::None);
    // Still three entries: the available list ignores ownership, and the change to no season did
    // not empty the old list.
    EXPECT_EQ(harvest->size(), 3u);
    EXPECT_TRUE(SeasonalGear::SeasonalItem_availableList->empty());
}

TEST_F(GearCatalogTest, PicturesAreCachedOnceAndKeysRetryUntilFound) {
    // Needs an empty cache, so nothing may load this picture before this line.
    EXPECT_FALSE(PPSBiomeItems::HasSpriteCached(BiomeItem::Paper));
    EXPECT_NE(PPSBiomeItems::GetspriteAsync(BiomeItem::Paper), nullptr);
    EXPECT_NE(PPSBiomeItems::GetSprite(BiomeItem::Paper), nullptr);
    // Null here means that the picture is already cached and nothing is left to load. Callers must
    // not take it for a failure.
    EXPECT_EQ(PPSBiomeItems::GetspriteAsync(BiomeItem::Paper), nullptr);
    EXPECT_NE(SeasonalGear::GetTreasureImg(SeasonalTreasure::Wreath), nullptr);
    EXPECT_TRUE(SeasonalGear::IsTreasureIconCached(SeasonalTreasure::Wreath));
    EXPECT_FALSE(RareKeyItems::IsIconCached(RareKey::Asteroid));
    EXPECT_NE(RareKeyItems::GetKeyIcon(RareKey::Asteroid), nullptr);
    EXPECT_TRUE(RareKeyItems::IsIconCached(RareKey::Asteroid));
    EXPECT_EQ(RareKeyItems::Data(RareKey::Asteroid)->cost.cost, 750);
}

// ---- boss gear ----

TEST_F(GearCatalogTest, BossItemsEarnTheBalanceRateAndCostMoreSoulsPerLevel) {
    BossPPSItemData& bunny = *BossPPSItemData::Find(Struts::BossPPSItem::BunnyItem);
    EXPECT_EQ(bunny.costBlock, BlockIndex::BunnySoul);
    // A reference into the saved levels, so the assignments below change what GetBlockCost and
    // GetPPS read.
    auto& level = GameData::bossItemLevels[static_cast<size_t>(Struts::BossPPSItem::BunnyItem)];
    // Indexed by the owned level: 25 souls for the first one and 5 more for each level after it.
    const int32_t prices[] = {25, 30, 35, 40};
    for (int32_t l = 0; l < 4; ++l) {
        level = l;
        EXPECT_EQ(bunny.GetBlockCost(), prices[l]) << "level " << l;
    }
    level = 2;
    EXPECT_EQ(bunny.GetPPS(), 3000.0);
    // GetPPSForLevel takes the level as an argument and leaves the owned one aside: 2 * 900 =
    // 1800. GetPPS above uses the owned level, 2 * 1500.
    EXPECT_EQ(BossPPSItemData::Find(Struts::BossPPSItem::PaperItem)->GetPPSForLevel(2), 1800.0);
    // An item added to the enum without data of its own would make these two counts differ.
    EXPECT_EQ(BossPPSItemData::BossPPSItemDataDict().size(), engine::EnumCount<Struts::BossPPSItem>());

    // A balance whose table stops before an item gives that item 100 a level.
    auto short_ = std::make_shared<GameBalance>(*GameBalance::gameBalance);
    // The table is emptied on a copy, so the balance object in use until now keeps its own.
    short_->BossItemPPSPerLevel = {};
    short_->BossItemPPSPerLevel[Struts::BossPPSItem::BunnyItem] = 1500;
    GameBalance::gameBalance = short_;
    // The rate is looked up in the current balance at each call, so the bunny data fetched before
    // the swap follows it. Sono has no entry in the new table and falls back to 3 * 100 = 300.
    EXPECT_EQ(bunny.GetPPS(), 3000.0);
    EXPECT_EQ(BossPPSItemData::Find(Struts::BossPPSItem::SonoItem)->GetPPSForLevel(3), 300.0);
    EXPECT_NE(bunny.IconImage(), nullptr);
}

TEST_F(GearCatalogTest, BossItemsAreOfferedFromTheFirstSoulUpToThePrestigeLevel) {
    const BossPPSItemData& witch = *BossPPSItemData::Find(Struts::BossPPSItem::WitchItem);
    auto& level = GameData::bossItemLevels[static_cast<size_t>(Struts::BossPPSItem::WitchItem)];
    EXPECT_FALSE(witch.ShowInStore());
    Held(BlockIndex::WitchSoul) = 1;
    EXPECT_TRUE(witch.ShowInStore());
    level = 1;
    EXPECT_FALSE(witch.ShowInStore());  // one level per prestige
    // Raises the limit to two levels while one is owned. The soul is then taken away to show that
    // it matters only for an item not yet owned.
    PrestigeController::Level = 1;
    Held(BlockIndex::WitchSoul) = 0;
    EXPECT_TRUE(witch.ShowInStore());   // owned levels keep it offered without a soul
}

// ---- saved ----

TEST_F(GearCatalogTest, GearLevelsGoThroughTheSaveRecordWithTheSameIncome) {
    Level(Eq::Helmet) = 12;
    // Level 40 lies beyond the limit of 34 at prestige 0. It must come back unchanged, so
    // restoring may not clamp levels to the prestige.
    Level(Eq::Sword) = 40;
    Level(BiomeItem::ReactorCore) = 1;
    GameData::seasonalItemLevels[static_cast<size_t>(SeasonalItem::Reindeer)] = 3;
    Own(SeasonalTreasure::Wreath);
    GameData::rareKeyLevels[static_cast<size_t>(RareKey::Asteroid)] = true;
    GameData::bossItemLevels[static_cast<size_t>(Struts::BossPPSItem::SonoItem)] = 1;
    GameData::updatePPS();
    const double pps = GameData::rawPPS;
    // Copies, taken before the live lists are cleared, to compare with after the restore.
    const auto equipment = GameData::ppsEquipmentLevels;
    const auto treasures = GameData::seasonalTreasures;

    EncryptPrefs record;
    SavedState::Capture(record);
    for (auto* levels : {&GameData::ppsEquipmentLevels, &GameData::biomeItems, &GameData::seasonalItemLevels,
                         &GameData::bossItemLevels})
        levels->assign(levels->size(), 0);
    // The flags get their own loop because their element type differs from the level lists. Both
    // loops keep the lengths, which code that indexes by enum value relies on.
    for (auto* owned : {&GameData::seasonalTreasures, &GameData::rareKeyLevels}) owned->assign(owned->size(), false);
    GameData::updatePPS();
    // Proves that no source of income survived the clearing, so the income checked after the
    // restore can come only from the record.
    EXPECT_EQ(GameData::rawPPS, 0.0);
    SavedState::RestoreState(record);
    GameData::updatePPS();
    EXPECT_EQ(GameData::rawPPS, pps);
    EXPECT_EQ(GameData::ppsEquipmentLevels, equipment);
    EXPECT_EQ(GameData::seasonalTreasures, treasures);
    EXPECT_TRUE(GameData::rareKeyLevels[0]);
}

} // namespace
