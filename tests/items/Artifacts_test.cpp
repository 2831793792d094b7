// Artifacts: the seeded generator bit for bit, the rolls and their prices, the collection with its
// slots, trashing for dust and the boosts handed to skills and abilities, and the save form with
// its deferred roll.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <stdexcept>
#include <vector>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/AbilitySaveData.h"
#include "abilities/SkillController.h"
#include "core/ResourceManager.h"
#include "engine/MainThreadQueue.h"
#include "engine/SceneManager.h"
#include "items/ArtifactController.h"
#include "items/ArtifactDust.h"
#include "items/SeededRandom.h"
#include "progression/Achievements.h"
#include "state/GameBalance.h"
#include "state/GameDataSession.h"
#include "state/StatController.h"
#include "support/EngineTest.h"

namespace {

using Slot = AbilityController::OriginSlot;

// A stat the tests set through a source of their own, so the artifacts' refresh leaves it alone.
const StatSource kTestSource = static_cast<AbilityType>(0);

// Rolls artifacts from fixed seeds, puts them through the static ArtifactController and checks the
// dust, slots, order and boosts that come out. Rolled() makes a loose artifact, Held() also hands
// it to the collection, and Total() and AppliedBoosts() sum up what an artifact offers and what
// skills and abilities have received. An artifact's boosts follow from its seed, level and roll
// version, which is why a save holds just those and the load rolls again. That roll waits for the
// main scene and the balance, so the loading tests run frames before they look.
class ArtifactTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Equipping hands boosts to abilities, so the ability collection has to exist before any
        // artifact is held.
        AbilityController::Init();
    }
    static std::shared_ptr<ArtifactData> Rolled(int32_t seed, int32_t level, int32_t version = 6) {
        auto a = std::make_shared<ArtifactData>();
        // Version and level go in first, because the roll reads both; changing either afterwards
        // would leave the old boosts.
        a->creationVersion = version;
        a->SetBasePowerLevel(level);
        a->RollArtifactStats(seed);
        return a;
    }
    static ArtifactData* Held(int32_t seed, int32_t level) {
        auto a = Rolled(seed, level);
        ArtifactController::AddNewArtifact(a);
        // The collection keeps the artifact alive and the caller gets only a bare pointer. It must
        // not be used once the artifact has been trashed or the collection reset, nor when the
        // collection was full and dropped it.
        return a.get();
    }
    // The main scene up, as the load's roll waits for it.
    void EnterMainScene() {
        // The scene needs no content, so its builder is empty. The frame after the load lets the
        // scene change finish.
        engine::SceneManager::Register("__Scenes/DefaultScene", [] {});
        engine::SceneManager::LoadScene("DefaultScene");
        Frames(1);
    }
    // Every boost the skills and abilities hold.
    static std::vector<int32_t> AppliedBoosts() {
        std::vector<int32_t> out;
        // Always skills first and then abilities, so two results can be compared entry by entry.
        for (const auto& [type, skill] : SkillController::Skills()) out.push_back(skill->BoostedLevels);
        for (const auto& ability : AbilityController::AbilityCollection()) out.push_back(ability->BoostedLevel);
        return out;
    }
    static int32_t Total(const ArtifactData& a) {
        int32_t n = 0;
        // Each power level gives one boost level, so this sum equals the artifact's level.
        for (const auto& [k, v] : a.skillBoostDict()) n += v;
        for (const auto& [k, v] : a.abilityBoost()) n += v;
        return n;
    }
};

// ---- the generator ----

TEST(SeededRandomTest, MatchesTheStoredSequenceAndItsRangeRules) {
    // These fixed numbers guard the saves: artifacts are rolled again from stored seeds, so a
    // generator that drew differently would change what players already own.
    SeededRandom one(1);
    std::vector<int32_t> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(one.Next(0, 100));
    EXPECT_EQ(draws, (std::vector<int32_t>{36, 20, 95, 25, 90}));

    // A range of one value or none draws nothing: the next draw is the fresh generator's first.
    SeededRandom a(77), b(77);
    // The upper bound is excluded, so both calls can only give 5. As neither draws, a and the
    // untouched b still agree on the next number.
    EXPECT_EQ(a.Next(5, 5), 5);
    EXPECT_EQ(a.Next(5, 6), 5);
    EXPECT_EQ(a.NextDouble(), b.NextDouble());
    EXPECT_THROW(a.Next(6, 5), std::out_of_range);

    // The widest range and the smallest seed stay inside their words.
    SeededRandom wide(-2147483647 - 1);
    // Alternates fractions with draws over the full range, whose width of 4294967295 does not fit
    // a signed 32-bit integer.
    for (int i = 0; i < 100; ++i) {
        const double d = wide.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        (void)wide.Next(-2147483647 - 1, 2147483647);
    }
    // The smallest 32-bit integer has no positive counterpart in the same type. Clamping it to
    // 2147483647 would give both generators the same sequence.
    SeededRandom again(-2147483647 - 1), other(2147483647);
    EXPECT_NE(again.NextDouble(), other.NextDouble()) << "the smallest seed is 2^31, not the largest integer";
}

TEST(SeededRandomTest, TheSharedGeneratorIsOne) {
    // The shared generator is static, so it is seeded here and does not depend on what earlier
    // tests drew.
    ResourceManager::rand.Seed(1);
    SeededRandom twin(1);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(ResourceManager::rand.Next(0, 1000), twin.Next(0, 1000));
}

// ---- prices, rarity and rolls ----

TEST_F(ArtifactTest, PricesFollowTheDefaultCurvesAndTheUpgradeDiscount) {
    struct Case {
        int32_t level, upgrade, reroll, trash;
    } cases[] = {{1, 4, 1, 1},    {2, 8, 2, 2},    {3, 14, 4, 3},   {5, 30, 9, 6},    {10, 89, 25, 15},
                 {20, 287, 66, 36}, {25, 422, 90, 47}, {50, 1000, 150, 100}, {0, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Never rolled: the three prices need only the level. Level 0 still costs 1 for each, so
        // nothing is free.
        ArtifactData a;
        a.SetBasePowerLevel(c.level);
        EXPECT_EQ(a.UpgradeDustCost(), c.upgrade);
        EXPECT_EQ(a.RerollDustCost(), c.reroll);
        EXPECT_EQ(a.TrashDustGain(), c.trash);
    }
    ArtifactData ten;
    ten.SetBasePowerLevel(10);
    StatController::UpdatePlayerStat(Stat::ArtifactUpgradeDiscount, kTestSource, 25.0f);
    // 89 less 25 % is 66.75, which becomes 67.
    EXPECT_EQ(ten.UpgradeDustCost(), 67);

    // A newly accepted balance empties the cached curves.
    auto candidate = std::make_shared<GameBalance>();
    // The loop above has already priced level 10 at 25, so a curve kept from before would still
    // answer 25 and not 50.
    candidate->ArtifactRerollScalar = 2.0;
    candidate->SetHashAndVersion();
    ASSERT_TRUE(GameBalance::InitGameBalance(candidate));
    EXPECT_EQ(ten.RerollDustCost(), 50);
}

TEST_F(ArtifactTest, RarityBandsAndTheLevel25Achievement) {
    struct Case {
        int32_t level;
        Rarity rarity;
    } cases[] = {{0, Rarity::Common}, {5, Rarity::Common}, {6, Rarity::Rare}, {10, Rarity::Rare},
                 {11, Rarity::Epic},  {20, Rarity::Epic},  {21, Rarity::Legendary}};
    // The levels sit on both sides of each border: 5 and 6, 10 and 11, 20 and 21.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ArtifactData a;
        a.SetBasePowerLevel(c.level);
        EXPECT_EQ(a.GetRarity(), c.rarity);
        EXPECT_EQ(a.GetRarityColor(), ResourceManager::GetColorForRarity(c.rarity));
    }
    ArtifactData a;
    // Level 24 is already Legendary, so it is the level and not the rarity that unlocks the
    // achievement. Setting the level is enough; no roll or equip is needed.
    a.SetBasePowerLevel(24);
    EXPECT_FALSE(Achievements::AlreadyUnlocked(Achievements::AcIds::LegendaryArtifactOf25OrMore));
    a.SetBasePowerLevel(25);
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::LegendaryArtifactOf25OrMore));
}

TEST_F(ArtifactTest, TheSameSeedLevelAndVersionRollTheSameArtifact) {
    // Every older version must keep rolling as it did, because a saved artifact is rolled again
    // under the version stored with it.
    for (int32_t version : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE("version " + std::to_string(version));
        auto a = Rolled(123456, 22, version), b = Rolled(123456, 22, version);
        EXPECT_EQ(a->artifactIcon, b->artifactIcon);
        EXPECT_EQ(a->artifactNameKey, b->artifactNameKey);
        EXPECT_TRUE(a->skillBoostDict() == b->skillBoostDict());
        EXPECT_TRUE(a->abilityBoost() == b->abilityBoost());
        EXPECT_EQ(a->skillBoostList(), b->skillBoostList());
        EXPECT_EQ(a->abilityBoostList(), b->abilityBoostList());
        EXPECT_EQ(Total(*a), 22) << "one boost level per power level";
        // Searching backwards from position 0 finds the text only at the very start, so this tests
        // for the prefix.
        EXPECT_EQ(a->artifactNameKey.rfind("ARTIFACT/", 0), 0u);
    }
    // The lists are the maps, largest first.
    auto a = Rolled(99, 30);
    // Neighbours are compared from the second entry on; equal amounts may stand side by side.
    for (size_t i = 1; i < a->skillBoostList().size(); ++i)
        EXPECT_GE(a->skillBoostList()[i - 1].amount, a->skillBoostList()[i].amount);
    // A level-0 artifact (a damaged save) has no boosts.
    EXPECT_EQ(Total(*Rolled(99, 0)), 0);
}

TEST_F(ArtifactTest, AnUpgradeKeepsEveryBoostAndAddsOneLevel) {
    ArtifactDust::Setup(10000);
    for (int32_t seed : {1, 42, 2024, 777777}) {
        SCOPED_TRACE(seed);
        auto a = Rolled(seed, 7);
        // Copies, not references, because the upgrade rolls the artifact's maps again in place.
        const auto skills = a->skillBoostDict();
        const auto abilities = a->abilityBoost();
        ASSERT_TRUE(a->TryUpgradeLevel());
        EXPECT_EQ(a->basePowerLevel, 8);
        // The seed staying the same is what keeps the boosts: the same draws come again and the
        // higher level adds one more.
        EXPECT_EQ(a->randomSeedValue, seed);
        // At least as large and not equal, because the added level may land on a boost the
        // artifact already has. The total below then shows that exactly one was added, 7 to 8.
        for (const auto& [k, v] : skills) EXPECT_GE(a->skillBoostDict().find(k)->second, v);
        for (const auto& [k, v] : abilities) EXPECT_GE(a->abilityBoost().find(k)->second, v);
        EXPECT_EQ(Total(*a), 8);
    }
    // Short on dust: nothing changes.
    ArtifactDust::Setup(1);
    auto a = Rolled(5, 2);
    // At level 2 an upgrade costs 8 and a reroll 2, so a single dust pays for neither, and a
    // refused attempt must not spend it.
    EXPECT_FALSE(a->TryUpgradeLevel());
    EXPECT_FALSE(a->TryRerollStats());
    EXPECT_EQ(a->basePowerLevel, 2);
    EXPECT_EQ(ArtifactDust::GetCount(), 1);
}

TEST_F(ArtifactTest, ARerollMovesAnOldArtifactToTheCurrentRules) {
    ArtifactDust::Setup(100);
    auto a = Rolled(5, 10, 4);
    ASSERT_TRUE(a->TryRerollStats());
    // A reroll replaces the seed, so no old result has to be kept and the artifact can move from
    // version 4 to 6.
    EXPECT_EQ(a->creationVersion, 6);
    EXPECT_EQ(ArtifactDust::GetCount(), 100 - 25);
    EXPECT_EQ(a->basePowerLevel, 10);
    // Rolling afresh from the new seed gives the same boosts, so seed, level and version still
    // describe the artifact completely and a save can restore it.
    auto twin = Rolled(a->randomSeedValue, 10, 6);
    EXPECT_TRUE(twin->skillBoostDict() == a->skillBoostDict());
    EXPECT_TRUE(twin->abilityBoost() == a->abilityBoost());
}

TEST_F(ArtifactTest, NegativeServerWeightsCountAsNone) {
    auto& weights = GameBalance::gameBalance->ArtifactSkillWeight;
    // With the map empty, every skill falls back to the default of -50, except the one given 10
    // below. If negative weights were added up, they would outweigh that 10; counted as 0, they
    // leave it as the whole sum.
    weights.clear();
    GameBalance::gameBalance->DefaultArtifactSkillWeight = -50;
    weights[SkillType::CritChance] = 10;
    auto a = Rolled(31337, 40);
    // Only the weighted skill, or the pool's first when the draw is 0.
    for (const auto& [skill, n] : a->skillBoostDict())
        EXPECT_TRUE(skill == SkillType::CritChance || skill == SkillType::PickDamage) << engine::EnumName(skill);
    EXPECT_GT(a->skillBoostDict().find(SkillType::CritChance)->second, 0);
}

// ---- the collection ----

TEST_F(ArtifactTest, SlotsBoundTheEquippedArtifacts) {
    std::vector<ArtifactData*> held;
    for (int i = 0; i < 5; ++i) held.push_back(Held(100 + i, 3));
    // Three slots are there from the start, so these three fit without any purchase.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ArtifactController::EquipArtifact(held[static_cast<size_t>(i)]));
    EXPECT_FALSE(ArtifactController::EquipArtifact(held[0])) << "already equipped";
    EXPECT_FALSE(ArtifactController::EquipArtifact(held[3])) << "a 4th with 3 slots";
    // One bought slot on top of the three makes room for the fourth artifact.
    ArtifactController::RestoreArtifactSlots(1);
    EXPECT_TRUE(ArtifactController::EquipArtifact(held[3]));

    ArtifactController::AddArtifactSlot(Slot::EnderShop, true);
    // The same special slot again must not count twice: 3 from the start, 1 bought and 1 special
    // make 5.
    ArtifactController::AddArtifactSlot(Slot::EnderShop, true);
    EXPECT_EQ(ArtifactController::numArtifactSlots(), 5);
    EXPECT_TRUE(ArtifactController::IsSpecialSlotUnlocked(Slot::EnderShop));
    EXPECT_FALSE(ArtifactController::IsSpecialSlotUnlocked(Slot::SkillTree));
    ArtifactController::RestoreArtifactSlots(8);
    // Restoring a count this way is capped at 7, unlike a count that comes in through Deserialize.
    EXPECT_EQ(ArtifactController::artifactSlotsUnlocked, 7);

    EXPECT_TRUE(ArtifactController::UnequipArtifact(held[0]));
    EXPECT_FALSE(ArtifactController::UnequipArtifact(held[0]));
    // Four were equipped and one came off, which leaves three worn and two of the five put away.
    EXPECT_EQ(ArtifactController::GetActiveArtifacts().size(), 3u);
    EXPECT_EQ(ArtifactController::GetInactiveArtifacts().size(), 2u);
}

TEST_F(ArtifactTest, TrashAllKeepsTheLockedAndTheEquippedInTheirOrder) {
    // The two that must survive are first and fourth, with others between and after them, so a
    // removal that skips or reorders entries would show.
    ArtifactData* locked = Held(1, 1);
    Held(2, 1);
    Held(3, 1);
    ArtifactData* equipped = Held(4, 1);
    Held(5, 1);
    locked->isLocked = true;
    ASSERT_TRUE(ArtifactController::EquipArtifact(equipped));
    // No chance of doubled dust, so the three trashed artifacts give exactly 3.
    StatController::UpdatePlayerStat(Stat::ArtifactTrashDupeChance, kTestSource, 0.0f);
    ArtifactController::TrashAllUnlocked();
    const auto& left = ArtifactController::GetAllArtifacts();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].get(), locked);
    EXPECT_EQ(left[1].get(), equipped);
    EXPECT_EQ(ArtifactDust::GetCount(), 3) << "one dust for each level-1 artifact";

    // An artifact that was never added is refused, even though it exists.
    ArtifactData stranger;
    EXPECT_FALSE(ArtifactController::TrashArtifact(&stranger));
}

TEST_F(ArtifactTest, TheDupeChanceDoublesTheDustAndDrawsOnlyWhenAboveNone) {
    // The chance is capped at 30 %: seeds whose first draw falls on either side of the cap.
    const auto firstDraw = [](int32_t seed) { return SeededRandom(seed).NextDouble(); };
    // Searches upward for two seeds. The first draw of below is at most 0.30 and doubles under the
    // cap; that of above lies over 0.30 and up to 0.9, so an uncapped chance of 100 % would double
    // it but the capped one does not.
    int32_t below = 1, above = 1;
    while (firstDraw(below) > 0.30) ++below;
    while (firstDraw(above) <= 0.30 || firstDraw(above) > 0.9) ++above;
    struct Case {
        float chance;
        int32_t seed;
        int32_t dust;
        bool drew;
    } cases[] = {{100.0f, below, 2 * 15, true}, {100.0f, above, 15, true}, {30.0f, below, 2 * 15, true},
                 {0.0f, below, 15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chance) + "% with seed " + std::to_string(c.seed));
        ArtifactDust::Setup(0);
        StatController::UpdatePlayerStat(Stat::ArtifactTrashDupeChance, kTestSource, c.chance);
        // The cap already sits in the calculated stat: 100 becomes 30, while 30 and 0 pass
        // unchanged.
        EXPECT_FLOAT_EQ(StatController::CalculatedStats[Stat::ArtifactTrashDupeChance], std::min(c.chance, 30.0f));
        ArtifactData* a = Held(9, 10);
        // Seeded right before the trashing, so that the dupe roll is the first draw after it. A
        // level-10 artifact is worth 15 dust, or 30 when doubled.
        ResourceManager::rand.Seed(c.seed);
        ASSERT_TRUE(ArtifactController::TrashArtifact(a));
        EXPECT_EQ(ArtifactDust::GetCount(), c.dust);
        SeededRandom fresh(c.seed);
        const double first = fresh.NextDouble();
        // If the trashing drew, the shared generator is one step on and its next number is not the
        // seed's first. At a chance of 0 it is still the first, so no draw was used up.
        EXPECT_EQ(ResourceManager::rand.NextDouble() != first, c.drew);
    }
}

TEST_F(ArtifactTest, EquippedBoostsReachSkillsAndAbilitiesAndLeaveWithTheArtifact) {
    ArtifactData* a = Held(4242, 30);
    const auto before = AppliedBoosts();
    ASSERT_TRUE(ArtifactController::EquipArtifact(a));
    // A roll can name a skill that may not be boosted, or an ability that is not in the
    // collection; those are passed over here and in the next loop.
    for (const auto& [skill, n] : a->skillBoostDict())
        if (SkillController::IsSkillBoostable(skill)) {
            EXPECT_EQ(SkillController::GetSkillData(skill)->BoostedLevels, n);
        }
    for (const auto& [type, n] : a->abilityBoost())
        if (Ability* ability = AbilityController::GetAbility(type)) {
            EXPECT_EQ(ability->BoostedLevel, n);
        }
    // Makes sure that something did change, as the two loops above would also pass if they skipped
    // every entry.
    EXPECT_NE(AppliedBoosts(), before);
    ASSERT_TRUE(ArtifactController::TrashArtifact(a));
    // The whole snapshot must match, so no boost may stay behind anywhere. The pointer a is no
    // longer valid here.
    EXPECT_EQ(AppliedBoosts(), before) << "trashing an equipped artifact takes its boosts at once";
}

TEST_F(ArtifactTest, SortingPutsEquippedThenNewThenLevelAndSwapsTies) {
    ArtifactData* a = Held(1, 3);
    ArtifactData* b = Held(2, 3);
    // Both are level 3, neither new nor equipped. Each sort turns equal entries round, so the
    // order goes from a, b to b, a and back again.
    ArtifactController::SortArtifacts();
    EXPECT_EQ(ArtifactController::GetAllArtifacts()[0].get(), b);
    ArtifactController::SortArtifacts();
    EXPECT_EQ(ArtifactController::GetAllArtifacts()[0].get(), a);

    ArtifactData* high = Held(3, 9);
    // Both level-1 artifacts must end up ahead of the level-9 one: worn because it is equipped,
    // fresh because it is new. The level decides only after those two.
    ArtifactData* fresh = Held(4, 1);
    fresh->isNew = true;
    ArtifactData* worn = Held(5, 1);
    ASSERT_TRUE(ArtifactController::EquipArtifact(worn));
    ArtifactController::SortArtifacts();
    const auto& list = ArtifactController::GetAllArtifacts();
    EXPECT_EQ(list[0].get(), worn);
    EXPECT_EQ(list[1].get(), fresh);
    EXPECT_EQ(list[2].get(), high);
}

TEST_F(ArtifactTest, HoldsAHundredAndTheBadgeFollowsNewArtifacts) {
    // Artifacts made by Rolled() are not marked as new, so filling the collection leaves the badge
    // off.
    for (int i = 0; i < ArtifactController::MAX_ARTIFACT_COUNT; ++i) ArtifactController::AddNewArtifact(Rolled(i, 1));
    EXPECT_FALSE(ArtifactController::hasNewArtifact());
    // A generated artifact is marked as new, so the badge would light up if it were counted before
    // the limit is checked.
    ArtifactController::AddNewArtifact(ArtifactController::GenerateNewArtifact(2));
    EXPECT_EQ(ArtifactController::GetAllArtifacts().size(), 100u);
    EXPECT_FALSE(ArtifactController::hasNewArtifact()) << "the 101st is dropped";
    ArtifactController::ResetAll();
    ArtifactController::AddNewArtifact(ArtifactController::GenerateNewArtifact(2));
    EXPECT_TRUE(ArtifactController::hasNewArtifact());
    ArtifactController::GetAllArtifacts()[0]->isNew = false;
    // The mark was cleared on the artifact itself, so the collection has to be looked through
    // again before the badge can go out.
    ArtifactController::CheckForNewStatus();
    EXPECT_FALSE(ArtifactController::hasNewArtifact());
}

// ---- saving and loading ----

TEST_F(ArtifactTest, ARoundTripGivesTheSameBoostsOnceTheMainSceneIsUp) {
    // Two bought slots, the special one and the three from the start make the 6 expected after the
    // load.
    ArtifactController::RestoreArtifactSlots(2);
    ArtifactController::AddArtifactSlot(Slot::EnderShop, false);
    ArtifactData* a = Held(11, 12);
    ArtifactData* b = Held(22, 25);
    Held(33, 4)->isLocked = true;
    ASSERT_TRUE(ArtifactController::EquipArtifact(a));
    ASSERT_TRUE(ArtifactController::EquipArtifact(b));
    ASSERT_TRUE(ArtifactDust::Spend(0));
    const auto boosts = AppliedBoosts();
    // The lists run parallel, with one entry per artifact in the same order, so all of them must
    // be taken before the collection changes.
    const auto seeds = ArtifactController::SerializeArtifactSeeds();
    const auto states = ArtifactController::SerializeArtifactStates();
    const auto powers = ArtifactController::SerializeArtifactPowerLevels();
    const auto versions = ArtifactController::SerializeArtifactRollVersions();
    const auto isNew = ArtifactController::SerializeArtifactNew();
    const auto locked = ArtifactController::SerializeArtifactLocked();
    const auto slots = ArtifactController::SerializeArtifactSlots();
    const int32_t bought = ArtifactController::artifactSlotsUnlocked;

    ArtifactController::ResetAll();
    // Takes the boosts away from skills and abilities, so that the match at the end can come only
    // from the load.
    ArtifactController::RefreshAffectedStats();
    // The parameters do not follow the order in which the lists were taken above, and several of
    // them are plain integer lists, so a swap would still compile.
    ArtifactController::Deserialize(powers, states, seeds, bought, slots, isNew, versions, locked);
    Frames(3);
    EXPECT_TRUE(ArtifactController::LoadPending()) << "no roll before the main scene";
    EXPECT_TRUE(ArtifactController::GetAllArtifacts().empty());
    // The collection is still empty at this point. Saving from it would wipe the player's
    // artifacts, so the loaded lists are written back as they are.
    EXPECT_EQ(ArtifactController::SerializeArtifactSeeds(), seeds) << "a save meanwhile writes what was loaded";
    EXPECT_NE(AppliedBoosts(), boosts);

    EnterMainScene();
    Frames(2);
    EXPECT_FALSE(ArtifactController::LoadPending());
    // Only the seeds, levels and versions went through the save, so equal boosts show that the
    // roll was repeated exactly.
    EXPECT_EQ(AppliedBoosts(), boosts);
    EXPECT_EQ(ArtifactController::numArtifactSlots(), 6);
    EXPECT_EQ(ArtifactController::SerializeArtifactLocked(), locked);
    EXPECT_EQ(ArtifactController::SerializeArtifactStates(), states);
}

TEST_F(ArtifactTest, OlderAndDamagedSavesLoadWithDefaults) {
    EnterMainScene();
    // An old save: power, state and seed lists only.
    ArtifactController::Deserialize({1, 2, 3, 4, 5}, {0, 0, 1, 0, 0}, {10, 20, 30, 40, 50}, 9, {}, {}, {}, {});
    Frames(3);
    // A reference to the collection itself, so the later loads in this test show through it
    // without being fetched again.
    const auto& list = ArtifactController::GetAllArtifacts();
    ASSERT_EQ(list.size(), 5u);
    for (const auto& a : list) {
        // Without a version list the entries count as version 6, and without flag lists as neither
        // new nor locked.
        EXPECT_EQ(a->creationVersion, 6);
        EXPECT_FALSE(a->isNew);
        EXPECT_FALSE(a->isLocked);
    }
    EXPECT_EQ(ArtifactController::artifactSlotsUnlocked, 9) << "a loaded count is kept as saved";

    // More equipped than slots: all stay equipped; an unknown state is held unequipped; a
    // missing power is 1 and a missing seed a fresh one.
    ArtifactController::Deserialize({2, 2, 2, 2}, {1, 1, 1, 1, 7}, {1, 2, 3, 4}, 0, {}, {}, {}, {});
    Frames(3);
    // The longest list sets the count: five states against four powers and four seeds still give
    // five artifacts.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(ArtifactController::NumEquipped(), 4);
    // State 7 is not a known one, so the fifth entry falls back to 0, which is unequipped.
    EXPECT_EQ(list[4]->currState, 0);
    EXPECT_EQ(list[4]->basePowerLevel, 1);
    // Four are worn with only three slots. The load accepts that, but equipping one more still
    // goes by the slots.
    EXPECT_FALSE(ArtifactController::EquipArtifact(list[4].get()));

    // Past a hundred entries are dropped; special slots of an earlier load stay.
    ArtifactController::AddArtifactSlot(Slot::SkillTree, false);
    ArtifactController::Deserialize(std::vector<int32_t>(130, 1), {}, {}, 0, {}, {}, {}, {});
    Frames(3);
    EXPECT_EQ(list.size(), 100u);
    // The load was given an empty list of special slots, yet the one added before it is still
    // there.
    EXPECT_TRUE(ArtifactController::IsSpecialSlotUnlocked(Slot::SkillTree));
}

TEST_F(ArtifactTest, TheLoadsRollWaitsForTheCachedBalance) {
    // The scene is already up, so from here on only the balance can hold the roll back.
    EnterMainScene();
    GameData::StoragePath = dataDir;  // the cache goes to the test's folder, not the working one
    GameBalance::gameBalance->DefaultArtifactSkillWeight = 0;  // a cached copy will say otherwise
    // Written as the game caches it, then read at the start as the game does.
    auto cached = std::make_shared<GameBalance>();
    // One skill gets a heavy weight that the live balance does not have, so a roll made too early
    // would pick other skills.
    cached->ArtifactSkillWeight = {{SkillType::MobSpawn, 1000}};
    GameBalance::SaveGameBalanceData(cached);
    // The file is written on a worker thread and must be complete before it is read back below.
    // The frame then runs whatever that work left for the main thread.
    engine::WorkerThreads::JoinAll();
    Frames(1);
    // Starts the load before the cached balance is read, so the pending roll has to sit out the
    // arrival of the new weights.
    ArtifactController::Deserialize({20}, {0}, {5}, 0, {}, {}, {}, {});
    GameBalance::CheckLocalBalance();
    engine::WorkerThreads::JoinAll();
    // The read has finished on its worker, but its result is taken over on the main thread, and
    // the waiting roll follows after that.
    Frames(4);
    ASSERT_EQ(ArtifactController::GetAllArtifacts().size(), 1u);
    // Rolled only now, under the balance in force after the frames, so it matches only if the load
    // waited for the same one.
    auto expected = Rolled(5, 20);
    EXPECT_TRUE(ArtifactController::GetAllArtifacts()[0]->skillBoostDict() == expected->skillBoostDict());
    // Confirms that the cached weights did arrive; otherwise both rolls could agree under the old
    // balance.
    EXPECT_TRUE(GameBalance::gameBalance->ArtifactSkillWeight.contains(SkillType::MobSpawn));
}

} // namespace
