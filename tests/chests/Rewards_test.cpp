// Badge rewards and the prize wheel's slice categories: terms, icons and grants; the rolls of the
// four slices and their data file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "chests/rewards/PieSliceAwardCategory.h"
#include "chests/rewards/RewardData.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "state/EconomyTest.h"
#include "state/GameDataChests.h"
#include "state/GameDataInventory.h"

namespace {

using Type = PieSliceAward::PieSliceAwardType;
using CS = ChestSize;

// Covers badge rewards, which are collected straight from their own fields, and wheel slices,
// which roll first. A roll writes LastRolledReward, and the slice's text, drawing and granting
// read it from there, so several tests write that field by hand instead of rolling.
class RewardsTest : public tw::test::EconomyTest {
protected:
    // Loads the abilities and the block table after the base set-up; the rolls, names and icons
    // below are looked up in them.
    void SetUp() override {
        EconomyTest::SetUp();
        AbilityController::Init();
        BlockCatalog::LoadBlockDataTable();
    }
    static RewardData Reward(RewardData::RewardType type, double amount = 0) {
        RewardData r;
        r.rewardType = type;
        r.amount = amount;
        return r;
    }
    // Raises every ability outside the listed rarities to its top level, and all of them for an
    // empty list. It never lowers one, so calls in the same test add up.
    static void AllAbilitiesAtTheTopBut(std::initializer_list<Rarity> below) {
        for (const auto& a : AbilityController::AbilityCollection())
            if (std::find(below.begin(), below.end(), a->Rarity) == below.end()) a->RawLevel = a->MaxLevel;
    }
};

TEST_F(RewardsTest, ABadgeRewardNamesItselfAndGrantsWholeAmounts) {
    RewardData chest("chest");
    chest.chestSizeToAward = CS::gold_premium;
    RewardData block("block");
    block.blockToAward = BlockIndex::Dirt;
    block.amount = 50;
    EXPECT_EQ(chest.GetTerm(), "CHEST_OPEN/CHEST_GOLD_PREMIUM");
    EXPECT_EQ(block.GetTerm(), "BLOCKS/DIRT");
    EXPECT_EQ(Reward(RewardData::RewardType::runic).GetTerm(), "BLOCKS/RUNIC");
    EXPECT_EQ(RewardData("pickaxe").GetTerm(), "");
    EXPECT_EQ(RewardData("pickaxe").GetIcon(), "");
    EXPECT_EQ(block.GetIcon(), BlockCatalog::GetBlockData(BlockIndex::Dirt)->Icon);
    // The reward type is picked from the text, and "gems" is another word for runic.
    EXPECT_EQ(RewardData("gems").rewardType, RewardData::RewardType::runic);

    // The fraction is dropped, not rounded: 12.9 gives 12.
    Reward(RewardData::RewardType::runic, 12.9).Collect();
    EXPECT_EQ(RunicDust::GetCount(), 12);
    block.Collect();
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Dirt), 50);
    // Collecting puts the chest into the pending queue, where it waits to be opened.
    chest.Collect();
    ASSERT_EQ(GameData::chestPendingOpenQueue.size(), 1u);
    EXPECT_EQ(GameData::chestPendingOpenQueue.front(), CS::gold_premium);
    RewardData pickaxe("pickaxe");
    pickaxe.pickaxeToAward = Pickaxe::Clay;
    pickaxe.Collect();
    EXPECT_TRUE(PickaxeController::IsUnlocked(Pickaxe::Clay));

    // Goal data is outside input: an amount past 32 bits gives nothing.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 3e9}) {
        // Converting such a double to an int32_t is undefined in C++, so it has to be refused
        // before any cast; 3e9 is past the limit of 2147483647. The count stays at the 12 from
        // above.
        SCOPED_TRACE(bad);
        Reward(RewardData::RewardType::runic, bad).Collect();
        EXPECT_EQ(RunicDust::GetCount(), 12);
    }
    EXPECT_TRUE(engine::Debug::Contains("is no 32-bit count"));
}

TEST_F(RewardsTest, AWeightedPickNeverTakesAWeightOfZeroAndAllZerosGiveTheLast) {
    // Many draws are needed because the pick is random; index 1 has weight 0 and must not turn up
    // in any of them. With {0, 0, 0} there is nothing to draw from, and the last index, 2, is
    // returned.
    for (int i = 0; i < 2000; ++i) ASSERT_NE(PieSliceAwardCategory::GetRandomWeightedIndex({1, 0, 3}), 1);
    EXPECT_EQ(PieSliceAwardCategory::GetRandomWeightedIndex({0, 0, 0}), 2);
}

TEST_F(RewardsTest, TheBaseCommonAndUncommonSlicesGiveBlocksOfThisBiome) {
    PieSliceAwardCategory base;
    base.RollReward();
    EXPECT_EQ(base.ToString(), "Wood x20");
    CommonSliceController common;
    UncommonSliceController uncommon;
    for (int i = 0; i < 20; ++i) {
        common.RollReward();
        EXPECT_EQ(common.LastRolledReward.awardType, Type::Block);
        EXPECT_EQ(common.LastRolledReward.blockQuantity, 50);
        EXPECT_FALSE(BlockCatalog::IsBlockRare(common.LastRolledReward.blockType));
        uncommon.RollReward();
        EXPECT_EQ(uncommon.ToString(), "Pumpkin x50") << "Plain's one rare block";
    }
    // Only the block is overwritten; the 50 remains from the last roll, which shows that the text
    // is made from the field when asked for.
    common.LastRolledReward.blockType = BlockIndex::Dirt;
    EXPECT_EQ(common.ToString(), "Dirt x50");
}

TEST_F(RewardsTest, TheRareSliceGivesCardsByRarityAndAFreeChestOnceAllAreAtTheTop) {
    RareSliceController rare;
    // Weights pair with mapping by position, so 0 for Common and 1 for Rare makes each roll a Rare
    // card.
    rare.mapping = {Rarity::Common, Rarity::Rare};
    rare.weights = {0, 1};
    for (int i = 0; i < 20; ++i) {
        rare.RollReward();
        ASSERT_EQ(rare.LastRolledReward.awardType, Type::Ability);
        EXPECT_EQ(rare.LastRolledReward.abilityQuantity, 10);
        EXPECT_EQ(AbilityController::GetAbility(rare.LastRolledReward.generatedAbilities)->Rarity, Rarity::Rare);
    }
    // Only the best two rarities left: every weight is 0 and the last of them is given.
    AllAbilitiesAtTheTopBut({Rarity::Epic, Rarity::Legendary});
    // Epic and Legendary are not in the mapping, so they weigh 0, and the weighted pick then falls
    // to the last candidate. The loop finds that one by keeping the last ability in the collection
    // that is not at its top.
    const Ability* last = nullptr;
    for (const auto& a : AbilityController::AbilityCollection())
        if (!a->IsMaxLevel()) last = a.get();
    ASSERT_NE(last, nullptr);
    rare.RollReward();
    EXPECT_EQ(rare.LastRolledReward.generatedAbilities, last->CurrentAbility);
    // With nothing left to raise, the roll turns into a free chest instead of a card.
    AllAbilitiesAtTheTopBut({});
    rare.RollReward();
    EXPECT_EQ(rare.LastRolledReward.awardType, Type::Chest);
    EXPECT_EQ(rare.LastRolledReward.chest, CS::free);
}

TEST_F(RewardsTest, TheEpicSliceSwapsForTheEventsOwnChestsAThirdOfTheTime) {
    struct Case { SpecialEvent event; CS rolled, swapped; };
    // A row whose two sizes are equal expects no swap at all.
    const Case cases[] = {{SpecialEvent::Harvest, CS::silver, CS::harvest_small},
                          {SpecialEvent::Harvest, CS::gold_premium, CS::harvest_premium},
                          {SpecialEvent::Heart, CS::diamond_premium, CS::heartlarge},
                          {SpecialEvent::Firework, CS::silver, CS::silver},
                          {SpecialEvent::NewYear, CS::gold_premium, CS::gold_premium},
                          {SpecialEvent::None, CS::silver, CS::silver}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.event)) + " " + std::string(engine::EnumName(c.rolled)));
        EventController::ACTIVE_SEASON = c.event;
        EpicSliceController epic;
        // One chest with the only weight makes the first roll certain, so any other size comes
        // from the swap.
        epic.chests = {c.rolled};
        epic.weights = {1};
        int swaps = 0;
        for (int i = 0; i < 1000; ++i) {
            epic.RollReward();
            ASSERT_TRUE(epic.LastRolledReward.chest == c.rolled || epic.LastRolledReward.chest == c.swapped);
            swaps += epic.LastRolledReward.chest != c.rolled;
        }
        // The swap is expected in three rolls of ten, 300 of 1000. The standard deviation of such
        // a count is about 14.5, so 60 either way is about four of them and chance rarely fails
        // it.
        if (c.swapped == c.rolled) EXPECT_EQ(swaps, 0);
        else EXPECT_NEAR(swaps, 300, 60);
    }
}

TEST_F(RewardsTest, AnAwardIsDrawnIntoItsSliceAndGrantedWhenTheWheelStops) {
    engine::GameObject* slice = engine::GameObject::Create("Slice");
    auto* item = slice->AddComponent<UIPieSliceRewardItem>();
    item->img = engine::GameObject::Create("Img")->AddComponent<engine::Image>();
    item->text = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    // Starts red, so the white found after drawing proves that DrawReward sets the colour.
    item->img->color = engine::Color(1, 0, 0, 1);

    CommonSliceController common;
    common.LastRolledReward.awardType = Type::Block;
    common.LastRolledReward.blockType = BlockIndex::Wood;
    common.LastRolledReward.blockQuantity = 50;
    common.DrawReward(slice);
    EXPECT_EQ(item->img->sprite, BlockCatalog::GetBlockData(BlockIndex::Wood)->Icon);
    EXPECT_EQ(item->text->text, "x50");
    EXPECT_EQ(item->img->color, engine::Color::White());
    common.AwardReward();
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Wood), 50);

    // A pickaxe shows its picture by its path.
    common.LastRolledReward.awardType = Type::Pickaxe;
    // The block fields still hold Wood; awardType decides which fields are read.
    common.LastRolledReward.genPickaxe = Pickaxe::Clay;
    common.DrawReward(slice);
    EXPECT_EQ(item->img->sprite, "Textures/Pickaxes/pickaxe_clay_1");
}

TEST_F(RewardsTest, TheFourCategoriesComeFromTheDataFileAndABadEntryIsLeftOut) {
    PieSliceAwardCategory::RegisterLoader();
    auto epic = std::dynamic_pointer_cast<EpicSliceController>(
        engine::Resources::Load<engine::Asset>(std::string(PieSliceAwardCategory::kPathPrefix) + "Epic"));
    ASSERT_NE(epic, nullptr);
    // Each weight belongs to the chest at the same index, so the two lists must be equally long.
    EXPECT_EQ(epic->chests.size(), epic->weights.size());
    auto rare = std::dynamic_pointer_cast<RareSliceController>(
        engine::Resources::Load<engine::Asset>(std::string(PieSliceAwardCategory::kPathPrefix) + "Rare"));
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->mapping.size(), rare->weights.size());
    for (const char* name : {"Common", "Uncommon"})
        EXPECT_NE(engine::Resources::Load<engine::Asset>(std::string(PieSliceAwardCategory::kPathPrefix) + name), nullptr);

    // One unknown chest name makes the call return false, yet Common still has to load afterwards.
    EXPECT_FALSE(PieSliceAwardCategory::RegisterFromText(
        R"({"slices": {"Epic": {"weights": [1], "chests": ["wooden"]}, "Common": {"weights": [2]}}})", "test"));
    EXPECT_TRUE(engine::Debug::Contains("test: slices.Epic.chests: \"wooden\" is no ChestSize"));
    engine::Resources::UnloadUnusedAssets();
    EXPECT_NE(engine::Resources::Load<engine::Asset>(std::string(PieSliceAwardCategory::kPathPrefix) + "Common"), nullptr);
}

} // namespace
