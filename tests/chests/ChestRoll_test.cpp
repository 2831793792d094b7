// One chest opening's roll: the tutorial gate, the free-chest runic cycle, abilities, the pickaxe
// pity counters, the block step and the same roll from the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/AbilityController.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "chests/ChestMemory.h"
#include "core/GameModule.h"
#include "core/RandomSources.h"
#include "debug/DebugCommands.h"
#include "engine/Log.h"
#include "items/ArtifactController.h"
#include "save/EncryptPrefs.h"
#include "save/SavedState.h"
#include "state/EconomyTest.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataChests.h"
#include "state/GameDataEvents.h"
#include "tutorials/TutorialController.h"
#include "support/Tutorials.h"

namespace {

using CS = ChestSize;

// Rolls chests on the shared roller of the current balance. A roll reads more than its record: the
// open biomes, the prestige level, owned abilities and pickaxes, the pity counters and the random
// sources. A test therefore sets the ones it depends on before it rolls.
class ChestRollTest : public tw::test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        AbilityController::Init();
        BlockCatalog::LoadBlockDataTable();  // as the mining field does when it wakes
        GameData::biomesUnlocked[1] = true;  // normal chests are open
        // Seeded last, so that random draws made during the setup cannot shift the rolls of a
        // test.
        RandomSources::Seed(7);
    }
    // Every call returns the same object, and each roll overwrites its results. A reference kept
    // from one opening shows the next opening's drops, so copy what has to be compared later.
    static ChestDrops& Roller() { return GameBalance::gameBalance->ChestDef; }
    // A roll of the kind's own record, and its grant, as an opening does.
    static ChestDrops& Open(ChestSize kind) {
        Roller().CalculateRolls(kind);
        // The grant changes what later rolls see, such as owned abilities and pickaxes. Tests that
        // need the player unchanged between rolls call CalculateRolls alone.
        GameData::handleChestDrops(Roller());
        return Roller();
    }
    // Gives the live record in the balance's map, so a change to it affects later rolls of that
    // kind. The square brackets would add a bare record for a kind the map lacks.
    static ChestDropData& Record(ChestSize kind) { return Roller().ChestDropsBySize[kind]; }
    static bool Has(const std::vector<BlockIndex>& blocks, BlockIndex b) {
        return std::find(blocks.begin(), blocks.end(), b) != blocks.end();
    }
    // The enum value is the position in the saved list, so the order of that list and the enum
    // have to change together.
    static int32_t Counter(ChestMemoryIndex i) { return ChestMemory::Serialize()[static_cast<size_t>(i)]; }
    // Only the abilities of a record: `draws` draws of every rarity alike, 5 cards each.
    static ChestDropData AbilitiesOnly(int32_t draws) {
        // Everything not set here keeps the bare record's default, so no blocks or other drops
        // come between the abilities.
        ChestDropData r;
        r.ABILITY_NUM_MIN = r.ABILITY_NUM_MAX = draws;
        r.ABILITY_MIN = r.ABILITY_MAX = 5;
        r.T1_ABILITY_WEIGHT = r.T2_ABILITY_WEIGHT = r.T3_ABILITY_WEIGHT = r.T4_ABILITY_WEIGHT = 1;
        r.DROP_TIER_MAX = 2;
        return r;
    }
};

// ---- the roll ----

TEST_F(ChestRollTest, TheSameSeedAndStateGiveTheSameRollOfEveryKind) {
    PrestigeController::Level = 1;  // artifacts and fragments roll too
    for (ChestSize kind : engine::EnumValues<ChestSize>()) {
        SCOPED_TRACE(engine::EnumName(kind));
        // The seed alone does not decide a roll. CalculateRolls also moves the runic cycle and the
        // candy turn, so both are put back along with the counters. Without that, a free chest at
        // position 0 would give 1 runic the first time and none the second.
        const auto memory = ChestMemory::Serialize();
        const int32_t cycle = GameData::FreeChestRunicCycleIndex;
        const BlockIndex candy = GameData::lastSpookyCandyInChest;
        RandomSources::Seed(1000 + engine::EnumToInt(kind));
        Roller().CalculateRolls(kind);
        const std::string first = Roller().Describe();

        ChestMemory::Deserialize(memory);
        GameData::FreeChestRunicCycleIndex = cycle;
        GameData::lastSpookyCandyInChest = candy;
        RandomSources::Seed(1000 + engine::EnumToInt(kind));
        Roller().CalculateRolls(kind);
        EXPECT_EQ(Roller().Describe(), first);
    }
}

// Rolls of one seed, pinned once: a change here changes what every player's chests give.
TEST_F(ChestRollTest, TheIronAndPremiumRollsOfOneSeedStayAsTheyWere) {
    RandomSources::Seed(20261228);
    Roller().CalculateRolls(CS::iron);
    EXPECT_EQ(Roller().Describe(), "Sponge x13, Glass x9, Bedrock x2, LuckPotion cards x1");
    // Rolled without seeding again, so it carries on where the iron roll left the random sources.
    // One draw more or less in the iron roll changes this text too.
    Roller().CalculateRolls(CS::gold_premium);
    EXPECT_EQ(Roller().Describe(), "Sapphire x20, Pumpkin x27, Glass x24, Ice x22, Coal x21, Emerald x18, Drill cards x1, "
              "BlockRandomizer cards x1, pickaxe Acid, companion Panda, artifact power 4, artifact power 6");
}

TEST_F(ChestRollTest, EveryRollStartsFromNothing) {
    ASSERT_TRUE(Open(CS::free).runicDrop.has_value()) << "the first free chest of a new game gives runic";
    EXPECT_EQ(*Roller().runicDrop, 1);
    Open(CS::iron);
    // The roller is reused, so the free chest's runic would show up here if a roll did not clear
    // the results of the one before.
    EXPECT_FALSE(Roller().runicDrop.has_value());
    EXPECT_EQ(Roller().size, CS::iron);
}

TEST_F(ChestRollTest, BeforeTheSecondBiomeIronGivesBlocksOnlyAndAPremiumChestOpensThePlayerMenu) {
    GameData::biomesUnlocked[1] = false;
    tw::test::TutorialPending(TutorialType::ArtifactMenuSeen);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const ChestDrops& iron = Open(CS::iron);
        EXPECT_FALSE(iron.generatedBlocks.empty());
        // The item count covers every sort of drop. Being equal to the number of block stacks, it
        // shows that nothing else came with them.
        EXPECT_EQ(iron.numGenereatedItems(), static_cast<int32_t>(iron.generatedBlocks.size()));
    }
    // Twenty iron chests have been granted and the tutorial is still pending, so the premium chest
    // below is what completes it.
    EXPECT_TRUE(TutorialController::IsTutorialEnabled(TutorialType::ArtifactMenuSeen));
    const ChestDrops& premium = Open(CS::gold_premium);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::ArtifactMenuSeen));
    EXPECT_GT(premium.numGenereatedItems(), static_cast<int32_t>(premium.generatedBlocks.size())) << "rolled in full";
}

TEST_F(ChestRollTest, TheTutorialChestTeachesTheDrillThenAPotion) {
    for (bool gateOpen : {false, true}) {
        SCOPED_TRACE(gateOpen);
        GameData::biomesUnlocked[1] = gateOpen;
        // Rolled but not granted, so the drill is still locked in the second pass and is offered
        // again. Both passes agree, so the biome gate does not affect this chest.
        Roller().CalculateRolls(CS::tutorial);
        const ChestDrops& roll = Roller();
        EXPECT_EQ(roll.generatedBlocks.size(), 3u);
        EXPECT_EQ(roll.generatedAbilities, std::vector<AbilityType>{AbilityType::Drill});
        EXPECT_EQ(roll.abilityQuantity, std::vector<int32_t>{1});
    }
    // Owning the drill is what moves the chest on to the potion, not the number of tutorial chests
    // opened.
    AbilityController::UnlockAbility(AbilityType::Drill);
    EXPECT_EQ(Open(CS::tutorial).generatedAbilities, std::vector<AbilityType>{AbilityType::PotionOfStrength});
}

TEST_F(ChestRollTest, TheFreeChestRunicCyclePaysAtTheFirstFourthAndEighthChest) {
    std::vector<int32_t> paid;
    // Eleven openings go once round the cycle of ten and one step further: the eleventh pays 1
    // again, like the first. value_or(0) writes a chest without runic as 0.
    for (int i = 0; i < 11; ++i) paid.push_back(Open(CS::free).runicDrop.value_or(0));
    EXPECT_EQ(paid, (std::vector<int32_t>{1, 0, 0, 2, 0, 0, 0, 3, 0, 0, 1}));

    // A code's chest takes no turn; the heart prize does, with a record of its own too.
    GameData::FreeChestRunicCycleIndex = 0;
    EXPECT_FALSE(Open(CS::bvxcode).runicDrop.has_value());
    EXPECT_EQ(GameData::FreeChestRunicCycleIndex, 0);
    // An empty record still pays, because the kind of chest decides about the cycle and not the
    // record it rolls with. The override stays in force until it is reset below.
    Roller().overrideDropData = ChestDropData{};
    Roller().CalculateRolls(CS::heartlargeprize);
    EXPECT_EQ(Roller().runicDrop, 1);
    EXPECT_EQ(GameData::FreeChestRunicCycleIndex, 1);
    Roller().overrideDropData.reset();

    // A saved position past a shorter cycle starts it over; an empty cycle pays nothing.
    GameBalance::gameBalance->FreeRunicCycle = {4, 5};
    // Position 9 is past the end of a cycle of two, so it goes back to 0 and pays 4. Taking the
    // remainder instead would give 9 % 2 = 1 and pay 5.
    GameData::FreeChestRunicCycleIndex = 9;
    EXPECT_EQ(Open(CS::free).runicDrop, 4);
    GameBalance::gameBalance->FreeRunicCycle.clear();
    EXPECT_FALSE(Open(CS::free).runicDrop.has_value());
}

TEST_F(ChestRollTest, AChestKeepsOneLockedAbilityAndAPremiumChestTwo) {
    for (auto [kind, kept] : {std::pair{CS::iron, 1u}, std::pair{CS::gold_premium, 2u}}) {
        SCOPED_TRACE(engine::EnumName(kind));
        // Both kinds roll the same record of 12 draws, so the different number of abilities kept
        // comes from the kind alone.
        Roller().overrideDropData = AbilitiesOnly(12);
        Roller().CalculateRolls(kind);
        EXPECT_EQ(Roller().generatedAbilities.size(), kept) << "a new player owns no ability";
        // The record asks for 5 cards a draw, but a locked ability comes as a single card.
        EXPECT_EQ(Roller().abilityQuantity, std::vector<int32_t>(kept, 1));
    }
}

TEST_F(ChestRollTest, EnderPearlsComeWithAnyChanceAndSkillPointsExcludeTheirMaximum) {
    ChestDropData r;
    // Used only as a switch: pearls come on all 30 rolls. Were it a real chance of one half, that
    // would happen about once in a billion runs.
    r.ENDER_PEARLS_CHANCE = 0.5;
    r.ENDER_PEARLS_MIN = 2;
    r.ENDER_PEARLS_MAX = 5;
    r.SKILL_POINTS_MIN = 1;
    r.SKILL_POINTS_MAX = 3;
    Roller().overrideDropData = r;
    for (int i = 0; i < 30; ++i) {
        Roller().CalculateRolls(CS::iron);
        ASSERT_TRUE(Roller().enderPearlDrop.has_value());
        EXPECT_GE(*Roller().enderPearlDrop, 2);
        // The maximum of 5 is left out, so 2, 3 and 4 are the possible amounts. Skill points work
        // the same way: 1 to 3 gives 1 or 2.
        EXPECT_LE(*Roller().enderPearlDrop, 4);
        EXPECT_GE(Roller().skillPointsDrop.value_or(0), 1);
        // The fallback of 9 makes a missing drop fail this check, as the 0 does in the check
        // above.
        EXPECT_LE(Roller().skillPointsDrop.value_or(9), 2);
    }
}

TEST_F(ChestRollTest, ArtifactsNeedAPremiumChestOrAPrestigeAndRoomForThem) {
    ChestDropData r;
    r.ARTIFACT_MIN_NUM = 2;
    // Equal ends fix the power at 3, so it can be checked exactly.
    r.ARTIFACT_POWER_MIN = r.ARTIFACT_POWER_MAX = 3;
    Roller().overrideDropData = r;
    // Neither condition holds yet: iron is not a premium chest and the player has no prestige. The
    // premium chest below passes on its kind, and iron passes later through the prestige level.
    Roller().CalculateRolls(CS::iron);
    EXPECT_TRUE(Roller().genArtifacts.empty());
    Roller().CalculateRolls(CS::gold_premium);
    ASSERT_EQ(Roller().genArtifacts.size(), 2u);
    EXPECT_EQ(Roller().genArtifacts[0]->basePowerLevel, 3);
    PrestigeController::Level = 1;
    Roller().CalculateRolls(CS::iron);
    EXPECT_EQ(Roller().genArtifacts.size(), 2u);
    // None of the rolls above was granted, so the held artifacts come from this loop. At 100 even
    // a premium chest gives none.
    for (int i = 0; i < 100; ++i) ArtifactController::AddNewArtifact(ArtifactController::GenerateNewArtifact(1));
    Roller().CalculateRolls(CS::gold_premium);
    EXPECT_TRUE(Roller().genArtifacts.empty()) << "100 artifacts held";
}

TEST_F(ChestRollTest, AnOpeningLogsItsRollAndTheSameSeedGivesTheSameLog) {
    std::vector<std::string> logs[2];
    for (auto& log : logs) {
        // Each pass starts a new game and repeats the fixture's setup. Without this the second
        // pass would begin with the first one's drops and counters, and the same seed would give
        // another log.
        FreshGame();
        AbilityController::Init();
        BlockCatalog::LoadBlockDataTable();
        GameModules::RegisterDebugCommands();
        GameData::biomesUnlocked[1] = true;
        RandomSources::Seed(99);
        engine::Debug::ClearCaptured();
        // An empty result means the arguments are accepted. One unknown kind is enough to refuse
        // the whole list, as the next check shows.
        ASSERT_FALSE(DebugCommands::Validate("openchests", {"iron", "free", "gold_premium"}).has_value());
        EXPECT_TRUE(DebugCommands::Validate("openchests", {"iron", "nochest"}).has_value());
        DebugCommands::Run("openchests", {"iron", "free", "gold_premium"});
        // rfind with position 0 tests whether the message starts with the prefix, which leaves out
        // whatever else the command logs.
        for (const engine::LogEntry& e : engine::Debug::Captured())
            if (e.message.rfind("Chest ", 0) == 0) log.push_back(e.message);
    }
    ASSERT_EQ(logs[0].size(), 3u);
    EXPECT_EQ(logs[0], logs[1]);
    // Entry 1 is the free chest, the second of the three opened. It is the first free chest of a
    // new game, so the cycle pays 1.
    EXPECT_NE(logs[0][1].find("runic 1"), std::string::npos) << logs[0][1];
}

TEST_F(ChestRollTest, TheCountersTheCycleAndTheCandyGoThroughTheSaveFile) {
    // One counter is negative because counters do go below zero when no pickaxe is left to give,
    // and the save has to keep the sign.
    ChestMemory::Deserialize({12, -3});
    GameData::FreeChestRunicCycleIndex = 6;
    GameData::lastSpookyCandyInChest = BlockIndex::SpookyCandyC;
    EncryptPrefs record;
    SavedState::Capture(record);
    // Goes through the XML text and back, so that writing and parsing are tested and not only a
    // copy in memory.
    std::optional<EncryptPrefs> read = EncryptPrefs::FromXml(record.ToXml().value());
    ASSERT_TRUE(read.has_value());

    // Clears the live values first, so what is checked below can only come from the record that
    // was read.
    FreshGame();
    SavedState::RestoreState(*read);
    EXPECT_EQ(ChestMemory::Serialize(), (std::vector<int32_t>{12, -3}));
    EXPECT_EQ(GameData::FreeChestRunicCycleIndex, 6);
    EXPECT_EQ(GameData::lastSpookyCandyInChest, BlockIndex::SpookyCandyC);
}

// ---- the pity counters ----

TEST_F(ChestRollTest, TenPremiumChestsWithoutAPickaxeMakeTheEleventhSure) {
    PickaxeController::UnlockPickaxe(PickaxeController::GetDropables().front(), false);
    GameData::biomesUnlocked.assign(GameData::biomesUnlocked.size(), true);
    // A copy, so the changes below reach the rolls through the override and leave the balance's
    // own table as it was.
    ChestDropData rare = Record(CS::gold_premium);
    rare.PICKAXE_CHANCE = 1e-12;  // never by chance
    rare.seasonOverride = rare.dropTierOverride = true;  // every droppable pickaxe may come
    Roller().overrideDropData = rare;
    // Each premium chest without a pickaxe adds one to the counter. It reaches 10 after the tenth,
    // and the eleventh chest then gives a pickaxe whatever the chance says and sets the counter
    // back to 0.
    for (int i = 1; i <= 10; ++i) {
        Roller().CalculateRolls(CS::gold_premium);
        GameData::handleChestDrops(Roller());
        ASSERT_FALSE(Roller().genPickaxe.has_value());
        EXPECT_EQ(Counter(ChestMemoryIndex::PickaxeIAP), i);
    }
    Roller().CalculateRolls(CS::gold_premium);
    GameData::handleChestDrops(Roller());
    EXPECT_TRUE(Roller().genPickaxe.has_value());
    EXPECT_EQ(Counter(ChestMemoryIndex::PickaxeIAP), 0);
}

TEST_F(ChestRollTest, ChestsWithoutACounterLeaveBothAndNoPickaxeLeftLowersThem) {
    for (ChestSize kind : {CS::free, CS::ender, CS::meatloaf}) {
        SCOPED_TRACE(engine::EnumName(kind));
        Open(kind);
        EXPECT_EQ(ChestMemory::Serialize(), (std::vector<int32_t>{0, 0}));
    }
    // With every droppable pickaxe owned there is nothing left to give, so a chest takes one off
    // its counter instead of adding one. Two iron chests bring the first to -2 and one premium
    // chest the second to -1.
    for (Pickaxe p : PickaxeController::GetDropables()) PickaxeController::UnlockPickaxe(p, false);
    Open(CS::gold_premium);
    Open(CS::iron);
    Open(CS::iron);
    EXPECT_EQ(ChestMemory::Serialize(), (std::vector<int32_t>{-2, -1}));
}

// ---- the block step ----

TEST_F(ChestRollTest, TheTutorialChestHoldsItsRareAndTwoCommonsButNeverDirt) {
    GameData::biomesUnlocked[1] = false;
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        const ChestDrops& roll = Open(CS::tutorial);
        std::vector<BlockIndex> blocks = roll.generatedBlocks;
        // The order of the stacks is not fixed, so both lists are sorted before they are compared.
        std::sort(blocks.begin(), blocks.end());
        std::vector<BlockIndex> expected{BlockIndex::Wood, BlockIndex::Clay, BlockIndex::Pumpkin};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(blocks, expected);
        for (size_t j = 0; j < blocks.size(); ++j) {
            // Reads the roll's own list and not the sorted copy, because quantities match blocks
            // by position and sorting breaks that pairing.
            const bool rare = roll.generatedBlocks[j] == BlockIndex::Pumpkin;
            EXPECT_GE(roll.blockQuantity[j], rare ? 2 : 4);
            EXPECT_LE(roll.blockQuantity[j], rare ? 5 : 9);
        }
    }
}

TEST_F(ChestRollTest, AGiveAllRecordGivesEveryRowAndARepeatedRowIsOneStack) {
    for (int i = 0; i < 10; ++i) {
        const ChestDrops& roll = Open(CS::qpidheart);
        EXPECT_TRUE(Has(roll.generatedBlocks, BlockIndex::QPIDSoul));
        EXPECT_TRUE(Has(roll.generatedBlocks, BlockIndex::EnchantArrow));
    }
    ChestDropData r;
    // Three draws from a list of one row hit the same row each time. The result is a single stack
    // of 7, so a repeat adds neither a stack nor to the amount.
    r.SPECIFIC_BLOCK_MIN = r.SPECIFIC_BLOCK_MAX = 3;
    r.SPECIFIC_BLOCK_DATA = {{.blockIndex = engine::EnumToInt(BlockIndex::Ruby), .weight = 1, .dropNumberMin = 7, .dropNumberMax = 7}};
    Roller().overrideDropData = r;
    Roller().CalculateRolls(CS::iron);
    EXPECT_EQ(Roller().generatedBlocks, std::vector<BlockIndex>{BlockIndex::Ruby});
    EXPECT_EQ(Roller().blockQuantity, std::vector<int32_t>{7});
}

TEST_F(ChestRollTest, TheSpookyCandiesTakeTurns) {
    auto candyChest = [](BlockIndex row, int32_t draws) {
        ChestDropData r;
        r.SPECIFIC_BLOCK_MIN = r.SPECIFIC_BLOCK_MAX = draws;
        r.SPECIFIC_BLOCK_DATA = {{.blockIndex = engine::EnumToInt(row), .weight = 1}};
        Roller().overrideDropData = r;
        Roller().CalculateRolls(CS::pumpkin);
        std::vector<BlockIndex> blocks = Roller().generatedBlocks;
        std::sort(blocks.begin(), blocks.end());
        return blocks;
    };
    // The last candy was B and the only row is B, so the chest gives C instead and remembers it
    // for the next one.
    GameData::lastSpookyCandyInChest = BlockIndex::SpookyCandyB;
    EXPECT_EQ(candyChest(BlockIndex::SpookyCandyB, 1), std::vector<BlockIndex>{BlockIndex::SpookyCandyC});
    EXPECT_EQ(GameData::lastSpookyCandyInChest, BlockIndex::SpookyCandyC);
    // Dirt is no candy, so no turn is pending. Two draws from the C row give both candies and
    // leave B as the last, which fits C coming first and the second draw being turned to B.
    GameData::lastSpookyCandyInChest = BlockIndex::Dirt;
    EXPECT_EQ(candyChest(BlockIndex::SpookyCandyC, 2), (std::vector<BlockIndex>{BlockIndex::SpookyCandyB, BlockIndex::SpookyCandyC}));
    EXPECT_EQ(GameData::lastSpookyCandyInChest, BlockIndex::SpookyCandyB);
}

TEST_F(ChestRollTest, TheChestStatsAddStacksAndQuantitiesToFreeChestsOnly) {
    for (ChestSize kind : {CS::free, CS::iron}) {
        // A reference, so the balance's own records are edited. Two stacks and a quantity of 10
        // for every sort of block make the result the same whichever blocks come.
        ChestDropData& r = Record(kind);
        r.BLOCK_DROP_MIN = r.BLOCK_DROP_MAX = 2;
        r.BLOCK_COMMON_MIN = r.BLOCK_COMMON_MAX = r.BLOCK_RARE_MIN = r.BLOCK_RARE_MAX = 10;
        r.BLOCK_FUTURE_COMMON_MIN = r.BLOCK_FUTURE_COMMON_MAX = r.BLOCK_FUTURE_RARE_MIN = r.BLOCK_FUTURE_RARE_MAX = 10;
    }
    SetStat(Stat::ChestBlockQuantities, 50);
    SetStat(Stat::ChestNumOfBlockDrops, 2.7f);
    // The stat of 2.7 adds two whole stacks, 2 + 2 = 4, and the 50 is a percentage, 10 * 1.5 = 15.
    // The iron chest ignores both and keeps two stacks of 10.
    Roller().CalculateRolls(CS::free);
    EXPECT_EQ(Roller().blockQuantity, std::vector<int32_t>(4, 15));
    Roller().CalculateRolls(CS::iron);
    EXPECT_EQ(Roller().blockQuantity, std::vector<int32_t>(2, 10));
}

TEST_F(ChestRollTest, APremiumChestAfterAPrestigeEndsWithAMythicalFragment) {
    const BlockIndex premium[] = {BlockIndex::TearsOfFrost, BlockIndex::BlowsOfFire, BlockIndex::StrengthOfIron,
                                  BlockIndex::FableOfPearls, BlockIndex::EmeraldsOfChaos};
    ChestDropData r = Record(CS::diamond_premium);
    // The chance is certain, so a fragment missing from the first roll can only be held back by
    // the prestige level.
    r.MTH_BLOCK_CHANCE = 1;
    r.MTH_BLOCK_COUNT = 5;
    Roller().overrideDropData = r;
    Roller().CalculateRolls(CS::diamond_premium);
    EXPECT_FALSE(std::any_of(std::begin(premium), std::end(premium), [](BlockIndex b) { return Has(Roller().generatedBlocks, b); }))
        << "not before a prestige";
    PrestigeController::Level = 1;
    for (int i = 0; i < 10; ++i) {
        Roller().CalculateRolls(CS::diamond_premium);
        // Asserted because back() on an empty vector is undefined. The fragment is added after the
        // other blocks, so it is looked for at the end.
        ASSERT_FALSE(Roller().generatedBlocks.empty());
        EXPECT_NE(std::find(std::begin(premium), std::end(premium), Roller().generatedBlocks.back()), std::end(premium));
        EXPECT_EQ(Roller().blockQuantity.back(), 5);
    }
}

// A world whose every block tells how it was drawn: Plain's commons (the common draw), Plain's
// rares (the rare draws) and one common in each biome past it (the future-common draw).
class ChestBlockDrawTest : public ChestRollTest {
protected:
    void SetUp() override {
        ChestRollTest::SetUp();
        // Takes every block out of the chests first, so that only those set below can be drawn.
        for (const auto& [index, data] : BlockCatalog::BlockDataDict()) data->DropsInChest = false;
        auto set = [](BlockIndex b, Biomes biome, bool rare) {
            // at() fails on a block the catalog lacks instead of adding an empty entry. The
            // pointer leads into the shared catalog, so the changes are seen by the rolls.
            BlockData* d = BlockCatalog::BlockDataDict().at(b).get();
            d->DropsInChest = true;
            d->IsSeasonal = false;
            d->BiomeAffinity = biome;
            d->isRareBlock = rare;
        };
        set(BlockIndex::Dirt, Biomes::Plain, false);
        set(BlockIndex::Wood, Biomes::Plain, false);
        for (BlockIndex b : {BlockIndex::Pumpkin, BlockIndex::Glass, BlockIndex::Sapphire}) set(b, Biomes::Plain, true);
        set(BlockIndex::Iron, Biomes::Cave, true);  // the future-rare draw's own extra block
        const BlockIndex futureCommons[] = {BlockIndex::Sand, BlockIndex::Snow, BlockIndex::Stone, BlockIndex::Netherrack,
                                            BlockIndex::Redsand, BlockIndex::Orchid, BlockIndex::Sponge, BlockIndex::Moonrock,
                                            BlockIndex::CarbonIce, BlockIndex::Rhyolite, BlockIndex::RedMushroom,
                                            BlockIndex::Endstone, BlockIndex::Gravel, BlockIndex::Coal, BlockIndex::Lapis,
                                            BlockIndex::Clay};
        // Pairs the list with the biomes by position: Sand goes to biome 1 and Clay to biome 16.
        // The list needs exactly 16 entries, since the loop indexes it without a check.
        for (int b = 1; b <= 16; ++b) set(futureCommons[b - 1], static_cast<Biomes>(b), false);
        // Only Plain is open, after a prestige.
        GameData::biomesUnlocked[1] = false;
        PrestigeController::Level = 1;
    }
};

TEST_F(ChestBlockDrawTest, AnIronChestOfFourStacksDrawsTwoFutureAndTwoRareBlocks) {
    struct Case { int32_t stacks; int futureCommon, rare; };
    // Four stacks hold one future common and three blocks flagged rare, as a rare block from a
    // later biome counts as rare too. Two stacks hold one of each.
    for (const Case c : {Case{4, 1, 3}, Case{2, 1, 1}}) {
        ChestDropData r = Record(CS::iron);
        r.BLOCK_DROP_MIN = r.BLOCK_DROP_MAX = c.stacks;
        // Keeps a mythical fragment from adding a block that would upset the counts.
        r.MTH_BLOCK_CHANCE = 0;
        Roller().overrideDropData = r;
        for (int i = 0; i < 30; ++i) {
            SCOPED_TRACE(std::to_string(c.stacks) + " stacks, roll " + std::to_string(i));
            Roller().CalculateRolls(CS::iron);
            int futureCommon = 0, rare = 0, plainCommon = 0;
            for (BlockIndex b : Roller().generatedBlocks) {
                const BlockData* d = BlockCatalog::GetBlockData(b);
                ASSERT_NE(d, nullptr);
                // Rarity is tested before the biome, so Iron, a rare block of Cave, counts as rare
                // and not as a future common.
                if (d->isRareBlock) ++rare;
                else if (d->BiomeAffinity == Biomes::Plain) ++plainCommon;
                else ++futureCommon;
            }
            EXPECT_EQ(futureCommon, c.futureCommon);
            EXPECT_EQ(rare, c.rare);
            // Dirt and Wood may drop in this world, so a count of zero shows that neither size
            // left a stack for the common draw.
            EXPECT_EQ(plainCommon, 0);
        }
    }
}

} // namespace
