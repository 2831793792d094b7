/*
 * Fills a new balance record with the built-in tables. Single numbers come from the member
 * initialisers in the header, which run first; the constructor body then adds the pickaxes, the
 * blocks of each biome, the biome prices and the smaller boss, artifact, event and reward tables.
 * Pickaxes and blocks are kept as compact rows and copied field by field into the types the game
 * reads. Nothing here checks the values, so an edited row has to respect the limits that
 * RangeProblem describes.
 */
#include "state/GameBalance.h"

#include <initializer_list>

namespace {

// One line of the pickaxe table, filled by position. The two whole numbers at the end can be
// swapped without an error, so keep cost before tier when adding a row.
struct PickaxeRow {
    Pickaxe pickaxe;
    // 0 marks a pickaxe whose damage is not set here; those rows carry a critical chance of 0 as
    // well. Molten is one of them although it stands among the pickaxes with damage.
    double baseDamage;
    float critChance;
    // A bare count, from 1 for Runic to 1000 for Molten; the row does not say which block is paid.
    int32_t blockCost;
    // 0 in nearly every row; Scarecrow has 1, and Yogg, Divine, Unstable, AntiChronos, FlameHammer
    // and Enderchest have 2.
    int32_t dropTier;
};

// Pickaxes with damage first, then those whose damage comes from the pickaxe catalogue.
constexpr PickaxeRow kPickaxeRows[] = {
        {Pickaxe::Wood, 10.0, 0.01f, 25, 0},
        {Pickaxe::Clay, 15.0, 0.01f, 75, 0},
        {Pickaxe::Cactus, 20.0, 0.02f, 100, 0},
        {Pickaxe::Sandstone, 28.0, 0.025f, 500, 0},
        {Pickaxe::Birchwood, 37.0, 0.025f, 500, 0},
        {Pickaxe::Ice, 49.0, 0.025f, 500, 0},
        {Pickaxe::Sapphire, 58.0, 0.035f, 200, 0},
        {Pickaxe::Stone, 64.0, 0.03f, 500, 0},
        {Pickaxe::Iron, 72.0, 0.03f, 300, 0},
        {Pickaxe::Lapis, 80.0, 0.03f, 500, 0},
        {Pickaxe::Gold, 88.0, 0.035f, 150, 0},
        {Pickaxe::Diamond, 96.0, 0.04f, 250, 0},
        {Pickaxe::Emerald, 102.0, 0.04f, 100, 0},
        {Pickaxe::Glowstone, 109.0, 0.043f, 100, 0},
        {Pickaxe::Ruby, 146.0, 0.045f, 100, 0},
        {Pickaxe::RedSandstone, 183.0, 0.05f, 500, 0},
        {Pickaxe::Topaz, 244.0, 0.055f, 100, 0},
        {Pickaxe::Flower, 305.0, 0.06f, 250, 0},
        {Pickaxe::Jade, 406.0, 0.06f, 100, 0},
        {Pickaxe::Trident, 507.0, 0.07f, 500, 0},
        {Pickaxe::Coral, 618.0, 0.065f, 500, 0},
        {Pickaxe::Pearl, 729.0, 0.075f, 100, 0},
        {Pickaxe::Moon, 840.0, 0.08f, 500, 0},
        {Pickaxe::Asteroid, 1023.0, 0.09f, 200, 0},
        {Pickaxe::Alien, 1206.0, 0.1f, 250, 0},
        {Pickaxe::Martian, 1389.0, 0.11f, 500, 0},
        {Pickaxe::Opal, 1843.0, 0.11f, 250, 0},
        {Pickaxe::Basalt, 2296.0, 0.12f, 500, 0},
        {Pickaxe::Cinnabar, 3045.0, 0.12f, 250, 0},
        {Pickaxe::Molten, 0.0, 0.0f, 1000, 0},
        {Pickaxe::Mushroom, 3791.0, 0.12f, 500, 0},
        {Pickaxe::Amber, 5025.0, 0.13f, 250, 0},
        {Pickaxe::Chorus, 6000.0, 0.14f, 250, 0},
        {Pickaxe::Purpur, 6259.0, 0.14f, 500, 0},
        {Pickaxe::Endstone, 7000.0, 0.14f, 500, 0},
        {Pickaxe::Amethyst, 7500.0, 0.15f, 250, 0},
        {Pickaxe::Enderium, 8000.0, 0.15f, 250, 0},
        {Pickaxe::Pumpkin, 0.0, 0.0f, 50, 0},
        {Pickaxe::Obsidian, 0.0, 0.0f, 250, 0},
        {Pickaxe::Bedrock, 0.0, 0.0f, 100, 0},
        {Pickaxe::Bone, 0.0, 0.0f, 10, 0},
        {Pickaxe::BlackAndWhite, 0.0, 0.0f, 15, 0},
        {Pickaxe::Chest, 0.0, 0.0f, 10, 0},
        {Pickaxe::Torch, 0.0, 0.0f, 10, 0},
        {Pickaxe::CookieStaff, 0.0, 0.0f, 15, 0},
        {Pickaxe::Creep, 0.0, 0.0f, 300, 0},
        {Pickaxe::Fire, 0.0, 0.0f, 20, 0},
        {Pickaxe::Glass, 0.0, 0.0f, 100, 0},
        {Pickaxe::Candy, 0.0, 0.0f, 15, 0},
        {Pickaxe::Lightning, 0.0, 0.0f, 10, 0},
        {Pickaxe::Laser, 0.0, 0.0f, 20, 0},
        {Pickaxe::Rainbow, 0.0, 0.0f, 15, 0},
        {Pickaxe::MythicHammer, 0.0, 0.0f, 15, 0},
        {Pickaxe::Retro, 0.0, 0.0f, 15, 0},
        {Pickaxe::PaintBrush, 0.0, 0.0f, 15, 0},
        {Pickaxe::CopperShard, 0.0, 0.0f, 15, 0},
        {Pickaxe::Firework, 0.0, 0.0f, 20, 0},
        {Pickaxe::Heart, 0.0, 0.0f, 15, 0},
        {Pickaxe::Yogg, 0.0, 0.0f, 20, 2},
        {Pickaxe::Potofgold, 0.0, 0.0f, 15, 0},
        {Pickaxe::CelticStaff, 0.0, 0.0f, 15, 0},
        {Pickaxe::CloverWand, 0.0, 0.0f, 20, 0},
        {Pickaxe::Bunny, 0.0, 0.0f, 20, 0},
        {Pickaxe::SpookyLantern, 0.0, 0.0f, 10, 0},
        {Pickaxe::Scarecrow, 0.0, 0.0f, 15, 1},
        {Pickaxe::Time, 0.0, 0.0f, 20, 0},
        {Pickaxe::Sono, 0.0, 0.0f, 20, 0},
        {Pickaxe::Stonebrace, 0.0, 0.0f, 20, 0},
        {Pickaxe::Glitch, 0.0, 0.0f, 20, 0},
        {Pickaxe::Leaf, 0.0, 0.0f, 15, 0},
        {Pickaxe::HarvestDinner, 0.0, 0.0f, 15, 0},
        {Pickaxe::Divine, 0.0, 0.0f, 20, 2},
        {Pickaxe::Unstable, 0.0, 0.0f, 20, 2},
        {Pickaxe::AntiChronos, 0.0, 0.0f, 20, 2},
        {Pickaxe::FlameHammer, 0.0, 0.0f, 20, 2},
        {Pickaxe::MagicWand, 0.0, 0.0f, 250, 0},
        {Pickaxe::Circadian, 0.0, 0.0f, 100, 0},
        {Pickaxe::Aether, 0.0, 0.0f, 250, 0},
        {Pickaxe::Radioactive, 0.0, 0.0f, 100, 0},
        {Pickaxe::Cursed, 0.0, 0.0f, 250, 0},
        {Pickaxe::Runic, 0.0, 0.0f, 1, 0},
        {Pickaxe::Gingerbread, 0.0, 0.0f, 10, 0},
        {Pickaxe::XmasTree, 0.0, 0.0f, 15, 0},
        {Pickaxe::Tumbleweed, 0.0, 0.0f, 300, 0},
        {Pickaxe::Solar, 0.0, 0.0f, 10, 0},
        {Pickaxe::Lunar, 0.0, 0.0f, 10, 0},
        {Pickaxe::Clover, 0.0, 0.0f, 10, 0},
        {Pickaxe::MagicPencil, 0.0, 0.0f, 75, 0},
        {Pickaxe::WonderFizz, 0.0, 0.0f, 10, 0},
        {Pickaxe::FishWand, 0.0, 0.0f, 15, 0},
        {Pickaxe::Radiv, 0.0, 0.0f, 50, 0},
        {Pickaxe::Palladium, 0.0, 0.0f, 10, 0},
        {Pickaxe::DarkMagicPencil, 0.0, 0.0f, 20, 0},
        {Pickaxe::Acid, 0.0, 0.0f, 10, 0},
        {Pickaxe::Turbine, 0.0, 0.0f, 15, 0},
        {Pickaxe::Enderchest, 0.0, 0.0f, 20, 2},
        {Pickaxe::SonoChron, 0.0, 0.0f, 25, 0},
        {Pickaxe::AntiSono, 0.0, 0.0f, 15, 0},
        {Pickaxe::Cake, 0.0, 0.0f, 20, 0},
        {Pickaxe::Present, 0.0, 0.0f, 15, 0},
        {Pickaxe::Plasma, 0.0, 0.0f, 20, 0},
        {Pickaxe::Broom, 0.0, 0.0f, 50, 0},
        {Pickaxe::Fork, 0.0, 0.0f, 20, 0},
        {Pickaxe::FrankPie, 0.0, 0.0f, 50, 0},
        {Pickaxe::PapaKlawz, 0.0, 0.0f, 15, 0},
        {Pickaxe::WinterBerry, 0.0, 0.0f, 10, 0},
        {Pickaxe::QpidBow, 0.0, 0.0f, 50, 0},
        {Pickaxe::RipTide, 0.0, 0.0f, 50, 0},
        {Pickaxe::Disdain, 0.0, 0.0f, 50, 0},
        {Pickaxe::Zeal, 0.0, 0.0f, 50, 0},
        {Pickaxe::Anchor, 0.0, 0.0f, 20, 0},
        {Pickaxe::Meatloaf, 0.0, 0.0f, 50, 0},
};

struct BlockRow {
    BlockIndex block;
    // Has to be above 0 and at most kMaxBlockHealth, even for a block of weight 0: RangeProblem
    // covers every block health, so NuclearWaste still carries 800.
    double health;
    // Relative to the other blocks of the same biome, with no fixed total: the weights add up to
    // 100000 in Plain, 102000 in Cave and 40000 in Wasteland. NuclearWaste and DilutedWaste have 0
    // here and in the luck weight.
    int32_t weight;
    // A second weight on its own scale, not a factor on the first. Pumpkin holds 3000 of Plain's
    // 100000 ordinary weight but 100 of its 145 luck weight.
    float luckWeight;
};

struct BiomeRows {
    Biomes biome;
    // The list does not own its rows; they live as long as the BiomeRows object it was initialised
    // in. That holds for the local array in the constructor, but a copy kept beyond it would point
    // at rows that are gone.
    std::initializer_list<BlockRow> rows;
};

} // namespace

// Also runs before main, for the static gameBalance record, so it must not rely on objects that
// other source files initialise at start-up; the constexpr pickaxe rows are ready by then. The
// version string it copies is ready too, because the header declares that string ahead of
// gameBalance, and this order has to stay. The digest is left empty: a new record has none until
// SetHashAndVersion is called.
GameBalance::GameBalance() {
    PickaxeDef.reserve(std::size(kPickaxeRows));
    for (const auto& row : kPickaxeRows) {
        // Naming the fields keeps cost and tier from being mixed up, since the row and the
        // definition order them differently. Designated initialisers must follow the declaration
        // order of PickaxeDefinition, so reordering its members means reordering these. A second
        // row for the same pickaxe would replace the first.
        PickaxeDef[row.pickaxe] = {.pickaxe = row.pickaxe,
                                   .blockCost = row.blockCost,
                                   .dropTier = row.dropTier,
                                   .baseDamage = row.baseDamage,
                                   .critChance = row.critChance};
    }

    // Health climbs from 40 in Plain to 43815 in TheEnd, though not from block to block. The last
    // four biomes leave that curve: Wasteland, Sky and RudaviduvOrav use 800 to 900, Lucky 80 to
    // 90. These four and Plain also have no entry in the price list further down.
    const BiomeRows biomeRows[] = {
        {Biomes::Plain, {{BlockIndex::Dirt, 40.0, 44000, 10.0f}, {BlockIndex::Wood, 50.0, 30000, 15.0f}, {BlockIndex::Pumpkin, 50.0, 3000, 100.0f}, {BlockIndex::Clay, 40.0, 23000, 20.0f}}},
        {Biomes::Desert, {{BlockIndex::Sand, 80.0, 57000, 10.0f}, {BlockIndex::Cactus, 60.0, 20000, 20.0f}, {BlockIndex::Sandstone, 100.0, 20000, 20.0f}, {BlockIndex::Glass, 40.0, 3000, 100.0f}}},
        {Biomes::Snow, {{BlockIndex::Snow, 146.0, 50000, 10.0f}, {BlockIndex::Ice, 110.0, 30000, 15.0f}, {BlockIndex::Birchwood, 256.0, 15000, 25.0f}, {BlockIndex::Sapphire, 256.0, 5000, 100.0f}}},
        {Biomes::Cave, {{BlockIndex::Bedrock, 2230.0, 2000, 50.0f}, {BlockIndex::Gravel, 319.0, 12000, 25.0f}, {BlockIndex::Coal, 510.0, 12000, 25.0f}, {BlockIndex::Diamond, 510.0, 5000, 50.0f}, {BlockIndex::Emerald, 510.0, 3000, 50.0f}, {BlockIndex::Gold, 510.0, 7000, 40.0f}, {BlockIndex::Iron, 510.0, 14000, 25.0f}, {BlockIndex::Redstone, 510.0, 7000, 30.0f}, {BlockIndex::Lapis, 510.0, 12000, 25.0f}, {BlockIndex::Stone, 382.0, 22000, 10.0f}, {BlockIndex::Obsidian, 1275.0, 6000, 35.0f}}},
        {Biomes::Nether, {{BlockIndex::Netherquartz, 761.0, 11000, 25.0f}, {BlockIndex::Netherbrick, 869.0, 10000, 15.0f}, {BlockIndex::Netherrack, 869.0, 24000, 10.0f}, {BlockIndex::Soulsand, 652.0, 32500, 30.0f}, {BlockIndex::Glowstone, 435.0, 15000, 20.0f}, {BlockIndex::Ruby, 978.0, 5000, 50.0f}}},
        {Biomes::Mesa, {{BlockIndex::Redsand, 914.0, 28000, 10.0f}, {BlockIndex::Redsandstone, 1279.0, 20000, 15.0f}, {BlockIndex::Hardenedclay, 1097.0, 25000, 10.0f}, {BlockIndex::RedCactus, 914.0, 15000, 10.0f}, {BlockIndex::Topaz, 1645.0, 5000, 25.0f}}},
        {Biomes::Jungle, {{BlockIndex::Coffeebeans, 2135.0, 24000, 10.0f}, {BlockIndex::Dandelion, 2441.0, 28000, 10.0f}, {BlockIndex::Podzol, 1525.0, 20000, 10.0f}, {BlockIndex::Junglelog, 2746.0, 14000, 15.0f}, {BlockIndex::Orchid, 2441.0, 10000, 15.0f}, {BlockIndex::Jade, 2135.0, 5000, 40.0f}}},
        {Biomes::Ocean, {{BlockIndex::Sponge, 3041.0, 20000, 10.0f}, {BlockIndex::Coral, 3548.0, 27000, 10.0f}, {BlockIndex::OceanSand, 2534.0, 20000, 15.0f}, {BlockIndex::Prismarine, 3548.0, 10000, 25.0f}, {BlockIndex::Liverock, 4055.0, 15000, 20.0f}, {BlockIndex::Pearl, 4562.0, 5000, 30.0f}}},
        {Biomes::Moon, {{BlockIndex::Moonrock, 5879.0, 32000, 1.0f}, {BlockIndex::Aluminum, 6719.0, 30000, 1.0f}, {BlockIndex::Diorite, 4199.0, 20000, 1.0f}, {BlockIndex::Alienooze, 7558.0, 4000, 5.0f}, {BlockIndex::Meteor, 5879.0, 7500, 5.0f}, {BlockIndex::Cheese, 12597.0, 1, 2.0f}}},
        {Biomes::Mars, {{BlockIndex::Opal, 9724.0, 6000, 40.0f}, {BlockIndex::AlienCrystal, 11114.0, 4000, 50.0f}, {BlockIndex::CarbonIce, 4168.0, 15000, 15.0f}, {BlockIndex::CarbonSnow, 6946.0, 15000, 15.0f}, {BlockIndex::MartianSoil, 8335.0, 32000, 10.0f}, {BlockIndex::Granite, 9724.0, 20000, 10.0f}}},
        {Biomes::Volcano, {{BlockIndex::Rhyolite, 13774.0, 11000, 15.0f}, {BlockIndex::Pumice, 13774.0, 11000, 15.0f}, {BlockIndex::Andesite, 13774.0, 15000, 10.0f}, {BlockIndex::Basalt, 16070.0, 10000, 15.0f}, {BlockIndex::MagmaBlock, 16070.0, 32000, 10.0f}, {BlockIndex::VolcanicQuartz, 16070.0, 4000, 50.0f}, {BlockIndex::Cinnabar, 18365.0, 6000, 40.0f}}},
        {Biomes::TwilightForest, {{BlockIndex::Amber, 30331.0, 5000, 50.0f}, {BlockIndex::DawnStone, 26539.0, 7000, 50.0f}, {BlockIndex::DuskStone, 26539.0, 7000, 50.0f}, {BlockIndex::RedMushroom, 22748.0, 15000, 15.0f}, {BlockIndex::GreenMushroom, 22748.0, 1000, 25.0f}, {BlockIndex::BrownMushroom, 22748.0, 15000, 15.0f}, {BlockIndex::CursedEarth, 18957.0, 5000, 40.0f}, {BlockIndex::Mycelium, 18957.0, 30000, 10.0f}, {BlockIndex::AcaciaWood, 22748.0, 30000, 10.0f}}},
        {Biomes::TheEnd, {{BlockIndex::Purpur, 37555.0, 22000, 20.0f}, {BlockIndex::Endstone, 43815.0, 35000, 10.0f}, {BlockIndex::EndstoneBricks, 43815.0, 30000, 15.0f}, {BlockIndex::ChorusFlower, 37555.0, 22000, 20.0f}, {BlockIndex::ChorusPlant, 37555.0, 25000, 20.0f}, {BlockIndex::Amethyst, 43815.0, 10000, 25.0f}, {BlockIndex::Enderium, 43815.0, 6000, 30.0f}}},
        {Biomes::Wasteland, {{BlockIndex::Uranium, 900.0, 5000, 20.0f}, {BlockIndex::Saltpeter, 800.0, 20000, 10.0f}, {BlockIndex::Thorium, 800.0, 15000, 15.0f}, {BlockIndex::NuclearWaste, 800.0, 0, 0.0f}, {BlockIndex::DilutedWaste, 800.0, 0, 0.0f}}},
        {Biomes::Sky, {{BlockIndex::SkyDust, 900.0, 5000, 20.0f}, {BlockIndex::SkyShard, 800.0, 20000, 10.0f}, {BlockIndex::SkyStone, 800.0, 15000, 15.0f}, {BlockIndex::EtherealPlanks, 800.0, 5000, 200.0f}}},
        {Biomes::RudaviduvOrav, {{BlockIndex::Book, 900.0, 5000, 20.0f}, {BlockIndex::CursedBook, 800.0, 2000, 50.0f}, {BlockIndex::SearedBrick, 800.0, 15000, 15.0f}, {BlockIndex::Midori, 800.0, 15000, 15.0f}}},
        {Biomes::Lucky, {{BlockIndex::Clover, 90.0, 5000, 20.0f}, {BlockIndex::RainbowDiamond, 80.0, 2000, 50.0f}, {BlockIndex::ShamrockStone, 80.0, 15000, 15.0f}, {BlockIndex::YellowStone, 80.0, 15000, 15.0f}}},
    };
    for (const auto& [biome, rows] : biomeRows) {
        // Creates the biome's table and fills it in place through the reference. No other biome is
        // added to BiomeDef while the reference is in use.
        BlockTable& table = BiomeDef[biome];
        for (const auto& row : rows) {
            // A new Block for each row, so members not set below keep their own defaults and
            // nothing carries over from the row before.
            Block block;
            block.BlockType = row.block;
            block.BlockBaseHealth = row.health;
            block.BlockBaseWeight = row.weight;
            block.BlockBaseLuckWeight = row.luckWeight;
            table[row.block] = block;
        }
    }

    // Each biome is paid for with a block of the biome listed just before it in the table above:
    // Desert takes 200 Dirt from Plain, Snow 300 Sandstone from Desert. From Snow on the price
    // grows by 50 a step, up to 800 Amber for TheEnd. Taking a block out of a biome therefore
    // means checking whether the next biome is priced in it.
    const std::pair<Biomes, ItemCost> biomeCosts[] = {
        {Biomes::Desert, {BlockIndex::Dirt, 200}},           {Biomes::Snow, {BlockIndex::Sandstone, 300}},
        {Biomes::Cave, {BlockIndex::Ice, 350}},              {Biomes::Nether, {BlockIndex::Obsidian, 400}},
        {Biomes::Mesa, {BlockIndex::Netherbrick, 450}},      {Biomes::Jungle, {BlockIndex::Redsandstone, 500}},
        {Biomes::Ocean, {BlockIndex::Junglelog, 550}},       {Biomes::Moon, {BlockIndex::Prismarine, 600}},
        {Biomes::Mars, {BlockIndex::Diorite, 650}},          {Biomes::Volcano, {BlockIndex::Granite, 700}},
        {Biomes::TwilightForest, {BlockIndex::Pumice, 750}}, {Biomes::TheEnd, {BlockIndex::Amber, 800}},
    };
    // Biomes without a price get no entry at all, which is different from a price of 0. Look them
    // up with find, because operator[] would add one to the record.
    for (const auto& [biome, cost] : biomeCosts) BiomeCost[biome] = cost;

    using BP = Struts::BossPPSItem;
    // Picks per second for each item level; WitchItem at level 4 gives 4 * 1200 = 4800. An item
    // left out is not worth 0, because EconomyLinks::BossItemPPS then counts 100 per level.
    BossItemPPSPerLevel = {{BP::BunnyItem, 1500.0},  {BP::WitchItem, 1200.0},  {BP::MeatloafItem, 800.0},
                           {BP::RiptideItem, 800.0}, {BP::QPIDItem, 1500.0},   {BP::BoleMoleItem, 1500.0},
                           {BP::GORGItem, 800.0},    {BP::RadivItem, 1200.0},  {BP::PaperItem, 900.0},
                           {BP::ChronosItem, 1500.0}, {BP::SonoItem, 1500.0}};
    // A vector, so the order written here is kept. Bunny, QPID, Radiv, Paper and Chronos have an
    // item rate above but no place in this list.
    BossRotationDefault = {BossType::Sono, BossType::BoleMole, BossType::Riptide,
                           BossType::Meatloaf, BossType::GORG, BossType::Witch};

    // Only BlockAdder has an entry of its own, 30 beside a DefaultArtifactSkillWeight of 100.
    ArtifactSkillWeight = {{SkillType::BlockAdder, 30}};
    // Heart is the only event with a contribution price, 25 EnchantArrow; a lookup for another
    // event finds nothing.
    teamItemCostToContribute = {{SpecialEvent::Heart, {BlockIndex::EnchantArrow, 25}}};
    using MT = MythicalPPSItemType;
    // Filled by position: currency, price, then the picks-per-second share. Each machine costs 25
    // of its own currency, so they differ in that block and in the share, which runs from 0.035 to
    // 0.075.
    mythicItemBalance = {{MT::LegendaryContraptionOfTheEnd, {BlockIndex::FableOfPearls, 25, 0.035}},
                         {MT::MythicalMachineOfFrost, {BlockIndex::TearsOfFrost, 25, 0.05}},
                         {MT::DominatingDeviceOfIron, {BlockIndex::StrengthOfIron, 25, 0.04}},
                         {MT::FabledGuantletOfFire, {BlockIndex::BlowsOfFire, 25, 0.05}},
                         {MT::DaringDoodadOfDiscovery, {BlockIndex::EmeraldsOfChaos, 25, 0.075}}};
    using CTA = ConditionalCTA;
    // InviteFriendsPickaxe is listed with 0 on purpose of lookup: the key is found and pays no
    // runics, unlike a key that is absent.
    CTARunicRewards = {{CTA::SocialTwitter, 50}, {CTA::SocialInstagram, 50}, {CTA::SocialFacebook, 50},
                       {CTA::SocialDiscord, 50}, {CTA::SocialReddit, 50},    {CTA::InviteFriend, 75},
                       {CTA::SocialRadiv, 50},   {CTA::InviteFriendsPickaxe, 0}};
}
