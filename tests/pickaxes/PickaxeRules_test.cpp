// The rules: stats at a level and a prestige, the vanity pickaxes' borrowing, the texts, the best
// pickaxe, upgrade tests, prices and the drop and completeness lists.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "PickaxeTest.h"
#include "items/RunicDust.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"

namespace {

using tw::test::PickaxeTest;
using P = Pickaxe;

class PickaxeRulesTest : public PickaxeTest {};

TEST_F(PickaxeRulesTest, DamageCriticalChanceAndRankFollowLevelAndPrestige) {
    struct Case {
        int32_t prestige;
        P pickaxe;
        int32_t level;
        double damage;
        float crit;
        int32_t rank;
    };
    // Amethyst one level short of full strength. The factors are written in this order, with 0.9
    // widened from float, because the results are compared for exact equality and another order
    // could round differently.
    const double lagged = 7500.0 / 7500.0 * static_cast<double>(0.9f) * std::pow(0.1, 1.0) * 10.0;
    // Damage is full from level prestige + 1 on and higher levels add nothing, so Wood hits for 10
    // at level 1 and at 500. Each level short costs a factor of 0.1. Rank grows by 35 a level:
    // Alien at 10 has 25 + 35 * 9 = 340. The critical chance grows in steps, one by level 2 and
    // three by level 10, with level 500 adding the tenth; the step is 0.02 for Alien and 0.01 for
    // Wood and Amethyst.
    const Case cases[] = {
        {0, P::Wood, 1, 10.0, 0.01f, 1},
        {1, P::Wood, 2, 10.0, 1.0f * 0.01f + 0.01f, 36},
        {1, P::Amethyst, 1, lagged, 0.15f, 35},
        {1, P::Amethyst, 2, 7500.0, 1.0f * 0.01f + 0.15f, 70},
        {3, P::Amethyst, 2, 7500.0 / 7500.0 * static_cast<double>(0.9f) * std::pow(0.1, 2.0) * 10.0,
         1.0f * 0.01f + 0.15f, 70},
        {0, P::Alien, 10, 1206.0, 3.0f * 0.02f + 0.1f, 25 + 35 * 9},
        {0, P::Wood, 500, 10.0, 10.0f * 0.01f + 0.01f, 1 + 35 * 499},
        {0, P::Wood, 499, 10.0, 9.0f * 0.01f + 0.01f, 1 + 35 * 498},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.pickaxe)) + " level " + std::to_string(c.level) + " prestige " +
                     std::to_string(c.prestige));
        PrestigeController::Level = c.prestige;
        Own(c.pickaxe, c.level);
        EXPECT_EQ(PC::GetDamage(c.pickaxe), c.damage);
        EXPECT_EQ(PC::GetCritChance(c.pickaxe), c.crit);
        EXPECT_EQ(PC::GetStrRank(c.pickaxe), c.rank);
    }
    // The float 0.9f widened to double is off by about 2.4e-8, so this comparison needs a
    // tolerance.
    EXPECT_NEAR(lagged, 0.9, 1e-7);
}

TEST_F(PickaxeRulesTest, CriticalTextsShowAtMostOneDecimal) {
    struct Case {
        P pickaxe;
        int32_t level;
        const char* text;
    };
    // Whole percentages carry no decimal: Alien at 10 has 0.06 + 0.1, shown as 16%, and Wood at
    // 500 has 0.1 + 0.01, shown as 11%.
    const Case cases[] = {
        {P::Wood, 1, "1%"}, {P::Sandstone, 1, "2.5%"}, {P::Glowstone, 1, "4.3%"},
        {P::Alien, 10, "16%"}, {P::Wood, 500, "11%"}, {P::Sapphire, 2, "4.5%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.pickaxe)) + " " + std::to_string(c.level));
        Own(c.pickaxe, c.level);
        std::string strength, critical;
        PC::GetStrAndCritStrings(c.pickaxe, strength, critical);
        EXPECT_EQ(critical, c.text);
        EXPECT_EQ(strength, std::to_string(PC::GetStrRank(c.pickaxe)));
    }
    std::string strength, critical;
    Own(P::Wood, 1);
    // Gives the texts for one level up without changing the level: rank 1 + 35 = 36 and chance
    // 0.01 + 0.01 = 2%.
    PC::GetNextLvlStrAndCritStrings(P::Wood, strength, critical);
    EXPECT_EQ(strength, "36");
    EXPECT_EQ(critical, "2%");
}

TEST_F(PickaxeRulesTest, AVanityPickaxeBorrowsTheBestStatsOwnedAtItsLevel) {
    PrestigeController::Level = 5;
    Own({{P::Amethyst, 3}, {P::Enderium, 2}, {P::Retro, 3}});
    // Passed by reference: it goes in as the level asked for and comes back as the level the
    // borrowed stats were found at.
    int32_t level = 3;
    EXPECT_EQ(PC::_getVanityStatsPickaxeForLevel(level), P::Amethyst);
    EXPECT_EQ(level, 3);
    // Amethyst's rank at level 3: 35 + 35 * 2.
    EXPECT_EQ(PC::GetStrRank(P::Retro), 105);
    EXPECT_EQ(PC::GetDamage(P::Retro), PC::_getDamage(P::Amethyst, 3));
    EXPECT_EQ(PC::GetCritChance(P::Retro), PC::_getCritChance(P::Amethyst, 3));
    std::string strength, critical;
    PC::GetStrAndCritStrings(P::Retro, strength, critical);
    // Borrowed values come wrapped in a colour tag, unlike the plain numbers of a pickaxe with its
    // own stats. The 16% is 0.15 plus one step, as level 3 has not reached a second one.
    EXPECT_EQ(strength, "<color=#00CC00>105</color>");
    EXPECT_EQ(critical, "<color=#00CC00>16%</color>");

    // Nothing with stats reaches 3: the best at level 2 answers, and the level comes down.
    Own(P::Amethyst, 2);
    level = 3;
    // Amethyst and Enderium are both at 2 now, and the higher rank at that level wins.
    EXPECT_EQ(PC::_getVanityStatsPickaxeForLevel(level), P::Enderium);
    EXPECT_EQ(level, 2);
    // Rainbow's own critical picks stay its own.
    EXPECT_EQ(PC::GetCritPicksBonus(P::Rainbow), 2.0);

    // Nothing with stats owned at all: Wood, the level as asked.
    OwnNothing();
    level = 7;
    EXPECT_EQ(PC::_getVanityStatsPickaxeForLevel(level), P::Wood);
    EXPECT_EQ(level, 7);
}

// The rule as it is stated: search at the level, then one level lower, until something is kept.
P StepDownReference(int32_t& level) {
    // The loop has no end condition of its own; the two returns end it. Starting at 1 or higher
    // lets a request for level 0 still find pickaxes owned at level 1.
    for (int32_t at = std::max(level, 1);; --at) {
        P kept = P::Wood;
        int32_t best = 0;
        for (const auto& e : PickaxeController::pLevels()) {
            // Vanity pickaxes are skipped because they have no stats to lend.
            if (e->isVanity || PickaxeController::GetLevel(e->pickaxe) < at) continue;
            // Ranks are compared at the level searched, not at the level each pickaxe has. The
            // strict comparison keeps the first one listed on a tie.
            if (int32_t rank = PickaxeController::_getStrRank(e->pickaxe, at); rank > best) {
                best = rank;
                kept = e->pickaxe;
            }
        }
        // The caller's level is written only when something was found. If the search runs out at
        // level 1, Wood is returned and the level stays as asked.
        if (best > 0) {
            level = at;
            return kept;
        }
        if (at <= 1) return P::Wood;
    }
}

TEST_F(PickaxeRulesTest, TheDirectVanityWalkGivesTheStepDownAnswer) {
    // A fixed seed repeats the same rounds on each run, so a failure can be found again from the
    // round number in its trace.
    std::mt19937 random(21);
    for (int round = 0; round < 300; ++round) {
        OwnNothing();
        // From 0 to 5 draws, so some rounds own nothing and test the fallback to Wood. A draw may
        // repeat a pickaxe or give it level 0, which means not owned.
        const int owned = static_cast<int>(random() % 6);
        for (int k = 0; k < owned; ++k)
            Own(static_cast<P>(random() % 112), static_cast<int32_t>(random() % 40));
        // Drawn levels end at 39, so the list asks below the lowest level, at the highest possible
        // one, just above it and far above it.
        for (int32_t asked : {0, 1, 2, 7, 20, 39, 40, 1500}) {
            SCOPED_TRACE("round " + std::to_string(round) + " level " + std::to_string(asked));
            int32_t direct = asked, reference = asked;
            EXPECT_EQ(PC::_getVanityStatsPickaxeForLevel(direct), StepDownReference(reference));
            EXPECT_EQ(direct, reference);
        }
    }
}

TEST_F(PickaxeRulesTest, TheBestPickaxeIsDecidedByRankAndCachedUntilTheLevelsChange) {
    // Molten at level 9 affects neither the best pickaxe nor the best level, which stays 1.
    Own({{P::Coral, 1}, {P::Trident, 1}, {P::Molten, 9}});
    EXPECT_EQ(PC::GetBestPickaxe(), P::Trident) << "rank 21 beats Coral's 20 although Coral hits harder";
    EXPECT_EQ(PC::GetMaxDamage(), 507.0);
    EXPECT_EQ(PC::_getMaxLevelPickaxeLevel(), 1);

    // Amethyst's rank of 35 would beat Trident's 21 at once, but writing the level directly does
    // not empty the cache.
    Own(P::Amethyst, 1);
    EXPECT_EQ(PC::CachedBestPick(), P::Trident) << "the cache holds until unlocking or upgrading empties it";
    PC::UpdatePickaxeStats();
    EXPECT_EQ(PC::CachedBestPick(), P::Trident) << "a rebuild keeps it";
    // Clay is only the trigger: unlocking it empties the cache, and the next question finds
    // Amethyst.
    PC::UnlockPickaxe(P::Clay, true);
    EXPECT_EQ(PC::CachedBestPick(), P::Amethyst);
}

TEST_F(PickaxeRulesTest, UpgradeTestsFollowThePrestigeCap) {
    PrestigeController::Level = 3;
    struct Case {
        P pickaxe;
        int32_t level;
        bool now;
    };
    // The order matters, since ownership carries over. Clay is back at 0 before Retro is tested;
    // left at 4, it would give Retro something better to borrow at level 2.
    const Case cases[] = {
        {P::Clay, 3, true},    // at P
        {P::Clay, 4, false},   // at P + 1
        {P::Clay, 0, false},   // locked
        {P::Retro, 1, false},  // vanity, nothing better to borrow at level 2
    };
    Own(P::Wood, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.pickaxe)) + " " + std::to_string(c.level));
        Own(c.pickaxe, c.level);
        EXPECT_EQ(PC::IsUpgradableNow(c.pickaxe), c.now);
    }
    Own(P::Clay, 1);
    // The cap is prestige + 1: with prestige 3, level 4 can be reached from level 1 and level 5
    // cannot.
    EXPECT_TRUE(PC::IsUpgradableToLevel(P::Clay, 4));
    EXPECT_FALSE(PC::IsUpgradableToLevel(P::Clay, 5));
    // With something owned at level 2, the vanity pickaxe would borrow more at level 2.
    Own(P::Clay, 2);
    EXPECT_TRUE(PC::VanityPickUpgradeCheck(P::Retro));
    EXPECT_TRUE(PC::IsUpgradableNow(P::Retro));

    // 1501 is again prestige + 1, and also the highest level there is, so both limits hold Clay
    // back.
    Own(P::Clay, 1501);
    PrestigeController::Level = 1500;
    EXPECT_TRUE(PC::IsMaxLevel(P::Clay));
    EXPECT_FALSE(PC::IsUpgradableNow(P::Clay));
    // Retro borrows from Clay, which is above the level it is at.
    EXPECT_EQ(PC::GetUpgradables(), std::vector<P>({P::Wood, P::Retro}));
}

TEST_F(PickaxeRulesTest, PricesNameTheirBlockAndCount) {
    struct Case {
        const char* what;
        P pickaxe;
        int32_t level;
        BlockIndex block;
        int32_t cost;
        bool withPicks;
    };
    // The block can change with the level. Radiv costs 50 of its soul while locked and 15 Runic
    // once owned, and from then on it can also be upgraded with picks. Wood goes from 1 block to
    // 25 after its first upgrade.
    const Case cases[] = {
        {"Wood's first upgrade", P::Wood, 1, BlockIndex::Wood, 1, false},
        {"Wood later", P::Wood, 2, BlockIndex::Wood, 25, false},
        {"Clay", P::Clay, 1, BlockIndex::Clay, 75, false},
        {"a locked boss pickaxe", P::Radiv, 0, BlockIndex::RadivSoul, 50, false},
        {"an owned boss pickaxe", P::Radiv, 1, BlockIndex::Runic, 15, true},
        {"a runic pickaxe", P::Retro, 4, BlockIndex::Runic, 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Own(c.pickaxe, c.level);
        EXPECT_EQ(PC::GetPurchaseBlock(c.pickaxe), c.block);
        EXPECT_EQ(PC::GetBlockCost(c.pickaxe), c.cost);
        EXPECT_EQ(PC::CanUpgradeWithPicks(c.pickaxe), c.withPicks);
    }
    // Infinity stands for a pickaxe that cannot be upgraded with picks, so no balance reaches the
    // price.
    EXPECT_EQ(PC::PickUpgradeCost(P::Clay), std::numeric_limits<double>::infinity());
    // Retro still has level 4 from the last case, and the price is a tenth of the prestige cost at
    // that level.
    EXPECT_EQ(PC::PickUpgradeCost(P::Retro), PrestigeController::GetPrestigeCost(4) * 0.1);
    Own(P::Retro, 0);
    // A locked pickaxe is priced as if at level 1.
    EXPECT_EQ(PC::PickUpgradeCost(P::Retro), PrestigeController::GetPrestigeCost(1) * 0.1);
    EXPECT_GT(PC::PickUpgradeCost(P::Retro), 0.0);

    // One block short of Clay's price of 75, then exactly on it: an equal count is enough.
    GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::Clay)] = 74;
    EXPECT_FALSE(PC::IsAffordable(P::Clay));
    GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::Clay)] = 75;
    EXPECT_TRUE(PC::IsAffordable(P::Clay));
    // Runic is counted by its own currency, not the block inventory.
    GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::Runic)] = 1000;
    EXPECT_FALSE(PC::IsAffordable(P::Retro));
    RunicDust::Setup(15);
    EXPECT_TRUE(PC::IsAffordable(P::Retro));
}

TEST_F(PickaxeRulesTest, DropListsLeaveOutOwnedAndComingSoonPickaxes) {
    auto drops = PC::GetDropables();
    // Besides the coming-soon pickaxes, the list names two others that do not drop, among them
    // Clay, which is sold in the store.
    for (P p : {P::FishWand, P::Plasma, P::Anchor, P::Meatloaf, P::Clover, P::Clay})
        EXPECT_EQ(std::count(drops.begin(), drops.end(), p), 0) << engine::EnumName(p);
    EXPECT_EQ(std::count(drops.begin(), drops.end(), P::Bone), 1);
    EXPECT_FALSE(PC::HasUnlockedADropablePickaxe());
    // Owning Bone changes both answers: it leaves the list of what can still drop and counts as a
    // droppable pickaxe already unlocked.
    Own(P::Bone, 1);
    drops = PC::GetDropables();
    EXPECT_EQ(std::count(drops.begin(), drops.end(), P::Bone), 0);
    EXPECT_TRUE(PC::HasUnlockedADropablePickaxe());

    // Owning everything but one pickaxe of each kind decides each completeness test.
    struct Case {
        P missing;
        // Expected answers while that one pickaxe is not owned: false where the test counts it,
        // true where its absence makes no difference.
        bool biome, store, normalChests, droppable;
    };
    const Case cases[] = {
        {P::Clay, false, false, true, true},          // a biome store pickaxe
        {P::Aether, true, false, true, true},         // store, special biome
        {P::Candy, true, true, true, false},          // seasonal, in store and chests
        {P::Bone, true, true, false, false},          // chests only
        {P::FishWand, true, true, true, true},        // coming soon counts for nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.missing)));
        // Rewrites every pickaxe for each case, so the one missing before is owned again.
        for (P p : engine::EnumValues<P>()) Own(p, p == c.missing ? 0 : 1);
        EXPECT_EQ(PC::AllBiomePickaxesUnlocked(), c.biome);
        EXPECT_EQ(PC::AllStorePickaxesUnlocked(), c.store);
        EXPECT_EQ(PC::AllNormalChestPickaxesUnlocked(), c.normalChests);
        EXPECT_EQ(PC::AllDroppablePickaxesUnlocked(), c.droppable);
    }
}

} // namespace
