/*
 * Follows block data from JSON text to the two records kept for a kind: the design data in
 * BlockData and the looks in BlockScriptableObject. Registering a document parses it and hands its
 * good entries to engine::Resources. LoadBlockDataTable then gathers the design data into
 * BlockDataDict, while GetBlockResource fetches the looks on request and caches the answer. Tests
 * must therefore register first and load the table second. Table and cache are static state of the
 * catalogue, and another load adds to the table without replacing what is there.
 */
#include "mining/BlockCatalog.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "state/GameBalance.h"
#include "mining/BlockLevelManager.h"
#include "state/GameDataInventory.h"
#include "support/EngineTest.h"

namespace {

class BlockCatalogTest : public tw::test::EngineTest {
protected:
    // Builds the same path the catalogue asks for, so that LookupCount can tell how often a
    // request reached the engine.
    static std::string ResourcePath(BlockIndex b) { return BlockCatalog::kResourcePathPrefix + std::string(engine::EnumName(b)); }
};

// Five kinds that cover a plain block, blocks with one or two seasons, and a rare block with a
// recipe. Tests below rely on the count of five and on Wood and Sapphire being absent, so a new
// entry here changes their expected results.
const char* kSmallDocument = R"({"blocks": [
  {"name": "Dirt", "biome": "Plain", "color": "#7A5230"},
  {"name": "Leaf", "biome": "Plain", "color": "#D8781A", "seasons": ["Harvest"]},
  {"name": "Twigs", "biome": "Plain", "color": "#6A4A2A", "seasons": ["Winter"]},
  {"name": "WinterCandy", "biome": "Snow", "color": "#E83A4A", "seasons": ["Winter", "NewYear"], "dropsInChest": true},
  {"name": "Pumpkin", "biome": "Plain", "color": "#E08A1E", "rare": true,
   "recipe": [{"block": "Dirt", "number": 25}], "furnaceSeconds": 90,
   "sparkle": ["#FFFFFF", "#EEEEEE", "#DDDDDD", "#CCCCCC", "#BBBBBB"]}
]})";

} // namespace

TEST_F(BlockCatalogTest, TheAuthoredCatalogueDressesAllBlockKinds) {
    ASSERT_TRUE(BlockCatalog::RegisterResources());
    // Problems with entries are reported through the log, so an empty log means the authored file
    // was taken in without complaint.
    EXPECT_TRUE(engine::Debug::Captured().empty());
    BlockCatalog::LoadBlockDataTable();
    const auto& table = BlockCatalog::BlockDataDict();
    ASSERT_EQ(table.size(), 178u);
    EXPECT_TRUE(BlockCatalog::DataValidation().empty());

    std::set<int32_t> ranks;
    for (BlockIndex b : engine::EnumValues<BlockIndex>()) {
        const std::string name(engine::EnumName(b));
        const BlockData* d = BlockCatalog::GetBlockData(b);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->BlockType, b) << name;
        EXPECT_EQ(d->name, name);
        // The insert fails on a rank already seen, which makes a rank shared by two kinds show up
        // at the second one.
        EXPECT_TRUE(ranks.insert(d->OrderRank).second) << name;
        // The two flags must agree with the lists they summarise, here the seasons and below the
        // recipe.
        EXPECT_EQ(d->IsSeasonal, !d->Seasons.empty()) << name;
        EXPECT_EQ(d->HasRecipe, !d->FurnaceRecipe.empty()) << name;
        if (d->HasRecipe) {
            // A recipe needs a duration of at least one second before the balance scalar is
            // applied.
            EXPECT_GE(d->_furnaceConvertDuration, 1) << name;
        }
        for (const auto& line : d->FurnaceRecipe) {
            EXPECT_GE(line.number, 1) << name;
            // A block must not be an ingredient of its own recipe.
            EXPECT_NE(line.block, b) << name;
        }
        // Seasonal, mythical and boss-soul blocks have groups of their own on the inventory screen,
        // which show only blocks that are not also special.
        if (d->IsSeasonal || d->isMythicalBlock || d->isBossSoul) {
            EXPECT_FALSE(d->isSpecialBlock) << name;
        }

        auto r = BlockCatalog::GetBlockResource(b);
        ASSERT_NE(r, nullptr) << name;
        EXPECT_EQ(r->BlockType, b) << name;
        EXPECT_TRUE(r->CanDress()) << name;
        EXPECT_TRUE(r->GetRandomDigAudio().has_value());
        if (d->isRareBlock) {
            EXPECT_EQ(r->SparkleColors.size(), 5u) << name;
        }
    }
    // Table order is block order.
    EXPECT_EQ(table.begin()->first, BlockIndex::Dirt);
    EXPECT_EQ(table.rbegin()->first, BlockIndex::YellowStone);

    // A few facts other features rely on.
    EXPECT_TRUE(BlockCatalog::IsBlockRare(BlockIndex::Pumpkin));
    EXPECT_FALSE(BlockCatalog::IsBlockRare(BlockIndex::Iron));
    EXPECT_TRUE(BlockCatalog::GetBlockData(BlockIndex::TearsOfFrost)->isMythicalBlock);
    EXPECT_TRUE(BlockCatalog::GetBlockData(BlockIndex::FragmentsOfChaos)->isMythicalBlock);
    EXPECT_TRUE(BlockCatalog::GetBlockData(BlockIndex::BunnySoul)->isBossSoul);
    EXPECT_TRUE(BlockCatalog::GetBlockData(BlockIndex::Gunpowder)->isSpecialBlock);
    EXPECT_TRUE(BlockCatalog::GetBlockData(BlockIndex::SpookyCandy)->InSeason(SpecialEvent::Halloween));
    EXPECT_EQ(BlockCatalog::GetBlockData(BlockIndex::WinterCandy)->BiomeAffinity, Biomes::Snow);
    EXPECT_EQ(BlockCatalog::GetBlockData(BlockIndex::Amethyst)->BiomeAffinity, Biomes::TheEnd);
}

TEST_F(BlockCatalogTest, FurnaceDurationFollowsTheBalanceScalarInSinglePrecision) {
    BlockData d;
    d._furnaceConvertDuration = 90;
    struct Case { float scalar; int32_t expected; };
    // The product is cut off and not rounded: 90 * 0.33 is 29.7 and gives 29. A scalar of 0 gives
    // 0, as there is no lower limit of one second.
    for (const Case c : {Case{1.0f, 90}, Case{0.5f, 45}, Case{0.33f, 29}, Case{2.0f, 180}, Case{0.0f, 0}})
        EXPECT_EQ(d.FurnaceConvertDuration(c.scalar), c.expected) << c.scalar;

    // The balance's scalar (1 by default) is read each time.
    EXPECT_EQ(d.FurnaceConvertDuration(), 90);
    GameBalance::gameBalance->FurnaceTimerScalar = 0.33f;
    EXPECT_EQ(d.FurnaceConvertDuration(), 29);
    GameBalance::gameBalance->FurnaceTimerScalar = 0.5f;
    EXPECT_EQ(d.FurnaceConvertDuration(), 45);
}

TEST_F(BlockCatalogTest, AResourceIsLoadedOnceAndAMissingOneIsCachedAsAbsent) {
    ASSERT_TRUE(BlockCatalog::RegisterResourcesFromText(kSmallDocument));
    EXPECT_EQ(BlockCatalog::GetBlockResource(BlockIndex::Wood), nullptr);
    EXPECT_EQ(BlockCatalog::GetBlockResource(BlockIndex::Wood), nullptr);
    // Two requests cost one lookup, because the catalogue remembers the null as well. Without
    // that, each request for an absent kind would go back to the engine.
    EXPECT_EQ(engine::Resources::LookupCount(ResourcePath(BlockIndex::Wood)), 1);

    auto dirt = BlockCatalog::GetBlockResource(BlockIndex::Dirt);
    ASSERT_NE(dirt, nullptr);
    engine::Resources::UnloadUnusedAssets();  // the cache of the catalogue outlives the engine's
    // The same object comes back, and the count below stays at 1, so the request was answered
    // without a second lookup.
    EXPECT_EQ(BlockCatalog::GetBlockResource(BlockIndex::Dirt), dirt);
    EXPECT_EQ(engine::Resources::LookupCount(ResourcePath(BlockIndex::Dirt)), 1);

    // A rare block's five sparkle colours and the single wall of a Single block.
    auto pumpkin = BlockCatalog::GetBlockResource(BlockIndex::Pumpkin);
    ASSERT_NE(pumpkin, nullptr);
    EXPECT_EQ(pumpkin->SparkleColors.size(), 5u);
    // A colour written with six digits gets full alpha.
    EXPECT_EQ(pumpkin->SparkleColors.front(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(dirt->BlockWallMaterial.size(), 1u);
    // Dirt names no break type and has no such material, whereas the Alternative block in the test
    // of bad documents has one.
    EXPECT_FALSE(dirt->BlackListBlockMaterial.has_value());
}

TEST_F(BlockCatalogTest, TheDesignTableKeepsTheFirstRecordOfAKind) {
    ASSERT_TRUE(BlockCatalog::RegisterResourcesFromText(kSmallDocument));
    BlockCatalog::LoadBlockDataTable();
    ASSERT_EQ(BlockCatalog::BlockDataDict().size(), 5u);
    // The pointer is kept to compare identity after the second load. Equal contents would not show
    // that the record stayed in place.
    const BlockData* first = BlockCatalog::GetBlockData(BlockIndex::Pumpkin);
    EXPECT_EQ(first->FurnaceRecipe, (std::vector<FurnaceRecipeComponent>{{BlockIndex::Dirt, 25}}));

    // Offers Pumpkin again with another biome and no recipe, next to Wood, which is new. The table
    // keeps its Pumpkin and gains only Wood: 5 + 1 = 6.
    ASSERT_TRUE(BlockCatalog::RegisterResourcesFromText(
        R"({"blocks": [{"name": "Pumpkin", "biome": "Desert", "color": "#000000"}, {"name": "Wood", "biome": "Plain", "color": "#9C7A45"}]})"));
    BlockCatalog::LoadBlockDataTable();
    EXPECT_EQ(BlockCatalog::GetBlockData(BlockIndex::Pumpkin), first);
    EXPECT_NE(BlockCatalog::GetBlockData(BlockIndex::Wood), nullptr);
    EXPECT_EQ(BlockCatalog::BlockDataDict().size(), 6u);
}

TEST_F(BlockCatalogTest, EventResetZeroesOnlyThatEventsSeasonalBlocks) {
    ASSERT_TRUE(BlockCatalog::RegisterResourcesFromText(kSmallDocument));
    BlockCatalog::LoadBlockDataTable();
    // The inventory has one count per kind, indexed by the enum's value. Starting at 7 makes a
    // reset to 0 easy to tell from an untouched entry.
    std::vector<int32_t> inventory(engine::EnumCount<BlockIndex>(), 7);
    BlockCatalog::ResetBlockQuantitiesInSpecialEvent(SpecialEvent::Winter, inventory);
    auto count = [&](BlockIndex b) { return inventory[static_cast<size_t>(b)]; };
    EXPECT_EQ(count(BlockIndex::Twigs), 0);
    // WinterCandy lists both Winter and NewYear, and a match with either one is enough to reset
    // it.
    EXPECT_EQ(count(BlockIndex::WinterCandy), 0);
    EXPECT_EQ(count(BlockIndex::Leaf), 7);     // seasonal, another event
    EXPECT_EQ(count(BlockIndex::Dirt), 7);     // not seasonal
    EXPECT_EQ(count(BlockIndex::Sapphire), 7); // no record

    // Through the player state's inventory; an inventory too short for a kind is left alone.
    auto& state = GameData::activeBlockInventory;
    // Sized so that WinterCandy is the last entry. Kinds with a higher value, such as Leaf, have
    // no place in it.
    state.assign(static_cast<size_t>(BlockIndex::WinterCandy) + 1, 3);
    BlockLevelManager::ResetBlockQuantitiesInSpecialEvent(SpecialEvent::NewYear);  // the mining field's name for it
    EXPECT_EQ(state[static_cast<size_t>(BlockIndex::WinterCandy)], 0);
    EXPECT_EQ(state[static_cast<size_t>(BlockIndex::Dirt)], 3);
    BlockCatalog::ResetBlockQuantitiesInSpecialEvent(SpecialEvent::Harvest);  // Leaf is beyond the end
    // The reset for Leaf must neither write past the end nor lengthen the vector.
    EXPECT_EQ(state.size(), static_cast<size_t>(BlockIndex::WinterCandy) + 1);
}

TEST_F(BlockCatalogTest, ValidationNeedsIconAndMaterialAndRejectsSpecialMythicalBlocks) {
    BlockData d;
    d.Icon = "Textures/Blocks/Dirt";
    d.IconMaterial = BlockMaterial{"DirtIcon", engine::Color::White()};
    EXPECT_TRUE(d.ValidationCheck());
    // The flags are added one at a time to a record that is otherwise valid. Special alone passes,
    // so the later failure comes from special and mythical together.
    d.isSpecialBlock = true;
    EXPECT_TRUE(d.ValidationCheck());
    d.isMythicalBlock = true;
    // ValidateBlockConfig checks the flags, and ValidationCheck fails along with it even though
    // icon and material are present.
    EXPECT_FALSE(d.ValidateBlockConfig());
    EXPECT_FALSE(d.ValidationCheck());

    // Each of the next two records lacks just one of the required parts, which shows that neither
    // can stand in for the other.
    BlockData noIcon;
    noIcon.IconMaterial = BlockMaterial{"x", engine::Color::White()};
    EXPECT_FALSE(noIcon.ValidationCheck());
    BlockData noMaterial;
    noMaterial.Icon = "Textures/Blocks/Dirt";
    EXPECT_FALSE(noMaterial.ValidationCheck());

    // Registration accepts the contradictory flags and returns true; only validation reports them.
    // Wood passes although the text gives it no icon, so registration supplies the icon and its
    // material.
    ASSERT_TRUE(BlockCatalog::RegisterResourcesFromText(
        R"({"blocks": [{"name": "Dirt", "biome": "Plain", "color": "#7A5230", "special": true, "mythical": true},
                       {"name": "Wood", "biome": "Plain", "color": "#9C7A45"}]})"));
    BlockCatalog::LoadBlockDataTable();
    EXPECT_EQ(BlockCatalog::DataValidation(), std::vector<BlockIndex>{BlockIndex::Dirt});
    EXPECT_EQ(BlockLevelManager::DataValidation(), std::vector<BlockIndex>{BlockIndex::Dirt});
}

TEST_F(BlockCatalogTest, BadDocumentsAreReportedAndLoseOnlyTheBadEntries) {
    EXPECT_FALSE(BlockCatalog::RegisterResourcesFromText("{\"blocks\": [\n {\"name\": ]}", "data/blocks.json"));
    // The message gives the name passed in, then line and column. The stray bracket is the
    // eleventh character of the second line, hence 2:11.
    EXPECT_TRUE(engine::Debug::Contains("Block data: data/blocks.json:2:11: parse error: syntax error"));
    EXPECT_EQ(engine::Resources::Load<BlockData>("ScriptableObjects/BlockData/Dirt"), nullptr);

    engine::Resources::ResetForTests();
    // Clears the messages of the first document, so that the searches below can only match those
    // of the second.
    engine::Debug::ClearCaptured();
    // Eight of the ten entries are refused: an unknown kind, an unknown biome, a colour that is
    // not one, a recipe amount of 0, a recipe without furnace time, an unknown season, an unknown
    // break type and a second Dirt. The first Dirt and Clay remain.
    EXPECT_FALSE(BlockCatalog::RegisterResourcesFromText(R"({"blocks": [
        {"name": "Dirt", "biome": "Plain", "color": "#7A5230"},
        {"name": "NotABlock", "biome": "Plain", "color": "#000000"},
        {"name": "Wood", "biome": "Atlantis", "color": "#000000"},
        {"name": "Sand", "biome": "Desert", "color": "sandy"},
        {"name": "Ice", "biome": "Snow", "color": "#9FC8F0", "recipe": [{"block": "Snow", "number": 0}], "furnaceSeconds": 5},
        {"name": "Snow", "biome": "Snow", "color": "#F4F8FA", "recipe": [{"block": "Ice", "number": 2}]},
        {"name": "Glass", "biome": "Desert", "color": "#CFEFF5", "seasons": ["Summer"]},
        {"name": "Stone", "biome": "Cave", "color": "#8A8A8A", "breakType": "Shattered"},
        {"name": "Dirt", "biome": "Desert", "color": "#000000"},
        {"name": "Clay", "biome": "Plain", "color": "#A3A7B5", "breakType": "Alternative"}
    ]})"));
    for (const char* why : {"NotABlock", "Atlantis", "Sand", "Ice", "Snow", "Summer", "Shattered", "twice"})
        EXPECT_TRUE(engine::Debug::Contains(why)) << why;
    BlockCatalog::LoadBlockDataTable();
    EXPECT_EQ(BlockCatalog::BlockDataDict().size(), 2u);
    // Plain is the biome of the first Dirt, so the later duplicate with Desert did not overwrite
    // it.
    EXPECT_EQ(BlockCatalog::GetBlockData(BlockIndex::Dirt)->BiomeAffinity, Biomes::Plain);
    auto clay = BlockCatalog::GetBlockResource(BlockIndex::Clay);
    ASSERT_NE(clay, nullptr);
    EXPECT_EQ(clay->BlockBreakType, BlockBreakType::Alternative);
    // The entry gives a single colour, and the Alternative break type turns it into three walls.
    EXPECT_EQ(clay->BlockWallMaterial.size(), 3u);
    EXPECT_TRUE(clay->BlackListBlockMaterial.has_value());
    // A refused entry leaves no looks behind either, not just no row in the design table.
    EXPECT_EQ(BlockCatalog::GetBlockResource(BlockIndex::Stone), nullptr);
}

TEST_F(BlockCatalogTest, AMissingDataFileLeavesEveryKindAbsent) {
    const std::string saved = engine::Application::DataPath();
    engine::Application::SetDataPath("/nonexistent-tunnelwight-data");
    EXPECT_FALSE(BlockCatalog::RegisterResources());
    // The data path is global to the process, so it is put back right after the one call that
    // needs the wrong folder.
    engine::Application::SetDataPath(saved);
    EXPECT_TRUE(engine::Debug::Contains("blocks.json"));
    BlockCatalog::LoadBlockDataTable();
    // Loading with nothing registered is allowed and leaves the table empty.
    EXPECT_TRUE(BlockCatalog::BlockDataDict().empty());
    // A kind without a record counts as not rare, so callers need not check for the record first.
    // Pumpkin is rare in the authored data, which makes it a telling example.
    EXPECT_FALSE(BlockCatalog::IsBlockRare(BlockIndex::Pumpkin));
}
