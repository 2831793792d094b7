/*
 * Exercises how BiomeController moves the game from one biome to another: which biomes may be
 * entered, what a switch drops or keeps, and how block kinds are grouped by biome. SetBiome takes
 * the target, then whether to play the effect, then whether to force entry into a locked biome.
 * Without the effect the switch is done when the call returns; with it the switch comes later, so
 * those tests run frames or drain the main thread queue before they look. Unlocks, events and the
 * scene name are static state, which each test sets up as it needs before switching.
 */
#include "mining/BiomeController.h"

#include <algorithm>

#include "bosses/MobControllerNew.h"
#include "core/SceneController.h"
#include "core/TimerController.h"
#include "engine/MainThreadQueue.h"
#include "mining/MiningTest.h"
#include "progression/Achievements.h"
#include "state/GameDataBiomes.h"

using namespace tw::test;

namespace {

using BiomeSwitchTest = MiningTest;

// Replaces the whole list, so a biome not named here is locked again. Sizing it by the enum keeps
// every index in range.
void Unlock(std::initializer_list<Biomes> biomes) {
    GameData::biomesUnlocked.assign(engine::EnumCount<Biomes>(), false);
    for (Biomes b : biomes) GameData::biomesUnlocked[static_cast<size_t>(b)] = true;
}

} // namespace

TEST_F(BiomeSwitchTest, TopBiomeUnlockedFollowsTheUnbrokenRunAndSkipsTheSpecialBiomes) {
    using B = Biomes;
    // The second row stops at Jungle because Ocean is missing, so Mars beyond the gap does not
    // count. In the third the gap is at Snow, and the special biomes that are unlocked do not
    // carry the run past Desert. With nothing unlocked, or with Desert but not Plain, the answer
    // falls back to Plain.
    const struct {
        std::initializer_list<Biomes> unlocked;
        Biomes top;
    } cases[] = {
        {{B::Plain}, B::Plain},
        {{B::Plain, B::Desert, B::Snow, B::Cave, B::Nether, B::Mesa, B::Jungle, B::Mars}, B::Jungle},
        {{B::Plain, B::Desert, B::Wasteland, B::Sky, B::RudaviduvOrav, B::Lucky}, B::Desert},
        {{}, B::Plain},
        {{B::Desert}, B::Plain},
        {{B::Plain, B::Desert, B::Snow, B::Cave, B::Nether, B::Mesa, B::Jungle, B::Ocean, B::Moon, B::Mars,
          B::Volcano, B::TwilightForest, B::TheEnd, B::Lucky},
         B::TheEnd},
    };
    for (const auto& c : cases) {
        Unlock(c.unlocked);
        EXPECT_EQ(BiomeController::TopBiomeUnlocked(), c.top) << engine::EnumName(c.top);
    }
    EXPECT_TRUE(BiomeController::IsBiomeSpecialNonCannon(Biomes::Wasteland));
    EXPECT_FALSE(BiomeController::IsBiomeSpecialNonCannon(Biomes::TheEnd));
}

TEST_F(BiomeSwitchTest, ALockedBiomeIsRefusedUnlessForced) {
    int changes = 0;
    BiomeController::BiomeChange += engine::Delegate<void()>::Anonymous([&] { ++changes; });
    Unlock({Biomes::Plain});
    Biome* plain = &Current();

    // Both ways are tried because a switch with the effect would only be queued; draining the
    // queue brings out one that slipped past the lock. Comparing addresses shows that the biome
    // object itself is still the same.
    for (bool effect : {false, true}) {
        BiomeController::SetBiome(Biomes::Desert, effect, false, false);
        engine::MainThreadQueue::Drain();
        EXPECT_EQ(&Current(), plain);
    }
    EXPECT_EQ(changes, 0);

    // Forced: the stack is dropped and the new biome starts on a drawn block with no crack.
    BlockLevelManager::AddBlocksToStack(Record(BlockIndex::Glass), 3);
    BlockLevelManager::AddBlockTransformation(Record(BlockIndex::Sand));
    // A crack index left over from the old block, which the forced switch has to set back to 0
    // along with clearing the stack and the transformations.
    field->lastBreakIndex = 4;
    BiomeController::SetBiome(Biomes::Desert, false, true, false);
    EXPECT_EQ(Current().biomeLocation, Biomes::Desert);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(field->BlockStack.empty());
    EXPECT_TRUE(field->BlockTransformations.empty());
    EXPECT_EQ(field->lastBreakIndex, 0);
    ASSERT_TRUE(Front());
    // The front block has to come from Desert's own kinds, which shows that it was drawn after the
    // switch and not carried over from Plain.
    EXPECT_EQ(BlockCatalog::GetBlockData(Front()->BlockType)->BiomeAffinity, Biomes::Desert);

    // A saved biome is applied without force: the locked one gives way to nothing.
    BiomeController::SetBiome(Biomes::Plain, false, true, false);
    BiomeController::SetBiome(Biomes::Lucky, false, false, false);
    EXPECT_EQ(Current().biomeLocation, Biomes::Plain);
}

TEST_F(BiomeSwitchTest, TheCurrentBiomeIsOnlyRebuiltKeepingItsBlockWithHealthRefilled) {
    int changes = 0;
    BiomeController::BiomeChange += engine::Delegate<void()>::Anonymous([&] { ++changes; });
    const BlockRef b = Front();
    // Three points of damage only wound the block; had it broken, the front would no longer be the
    // same reference. The wound gives the refill something to restore.
    field->BlockLevelHit(3.0, false, "");
    BlockLevelManager::AddBlocksToStack(Record(BlockIndex::Glass), 1);
    for (bool effect : {false, true}) BiomeController::SetBiome(Biomes::Plain, effect, false, false);
    EXPECT_EQ(Front(), b);
    EXPECT_EQ(b->BlockCurrentHealth, b->BlockBaseHealth);
    EXPECT_EQ(changes, 0);
    // Unlike a real switch, choosing the current biome leaves the stacked block in place and
    // raises no BiomeChange.
    EXPECT_EQ(field->BlockStack.size(), 1u);
}

TEST_F(BiomeSwitchTest, ASwitchWithTheEffectHappensBehindTheTransition) {
    Unlock({Biomes::Plain, Biomes::Desert});
    auto kind = std::make_shared<MobData>();
    kind->GameObjectMobs.emplace_back(engine::GameObject::Create("Mob"));
    // Puts one mob on the list of its kind, so that the clearing can be seen. The mobs go during
    // the call to SetBiome, while the biome itself changes only in the frames that follow.
    MobControllerNew::MobDataCollection[MobType::Creep] = kind;
    BiomeController::SetBiome(Biomes::Desert, true, false, false);
    EXPECT_EQ(Current().biomeLocation, Biomes::Plain);
    EXPECT_TRUE(kind->GameObjectMobs.empty()) << "the mobs are cleared";
    Frames(2);
    EXPECT_EQ(Current().biomeLocation, Biomes::Desert);
}

TEST_F(BiomeSwitchTest, EnteringRudaviduvOravGrantsItsAchievementAndSkillsOfTheBiomeStopAddingBlocks) {
    auto data = std::make_shared<BiomeData>();
    // Sky switches off the one skill that feeds BlockAdder. The skill's share of 2 stays stored
    // and is only left out of the calculated value, which is why it reads 0 in Sky and 2 again in
    // Desert with no new update.
    data->skillsToDisable = {static_cast<SkillType>(1)};
    BiomeController::BiomeDataDict[Biomes::Sky] = data;
    StatController::UpdatePlayerStat(Stat::BlockAdder, static_cast<SkillType>(1), 2.0f);
    EXPECT_EQ(StatController::CalculatedStats[Stat::BlockAdder], 2.0f);
    BiomeController::SetBiome(Biomes::Sky, false, true, false);
    EXPECT_EQ(StatController::CalculatedStats[Stat::BlockAdder], 0.0f);
    // A biome that lists no skills gives them back.
    BiomeController::BiomeDataDict[Biomes::Desert] = std::make_shared<BiomeData>();
    BiomeController::SetBiome(Biomes::Desert, false, true, false);
    EXPECT_EQ(StatController::CalculatedStats[Stat::BlockAdder], 2.0f);
    BiomeController::SetBiome(Biomes::RudaviduvOrav, false, true, false);
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::RudaviduvOrav));
}

TEST_F(BiomeSwitchTest, TheSceneInstanceGroupsTheBlockKindsAtTheEndOfItsFirstFrame) {
    engine::GameObject* go = engine::GameObject::Create("BiomeController");
    auto* registry = go->AddComponent<BiomeController>();
    EXPECT_EQ(BiomeController::Instance, registry);
    // The instance is registered as soon as the component is added, but the groups are filled only
    // during the first frame; code that reads them earlier finds them empty.
    EXPECT_TRUE(BiomeController::MythicalBlocks.empty());
    Frames(1);
    const auto& plain = registry->GetBlockAffiliationsForBiome(Biomes::Plain);
    EXPECT_NE(std::find(plain.begin(), plain.end(), BlockIndex::Dirt), plain.end());
    size_t mythical = 0;
    // Adds the flag as 0 or 1, giving the expected size straight from the catalog.
    for (const auto& [kind, data] : BlockCatalog::BlockDataDict()) mythical += data->isMythicalBlock;
    EXPECT_EQ(BiomeController::MythicalBlocks.size(), mythical);
    EXPECT_NE(std::find(BiomeController::MythicalBlocks.begin(), BiomeController::MythicalBlocks.end(),
                        static_cast<BlockIndex>(131)),
              BiomeController::MythicalBlocks.end());
    EXPECT_NE(std::find(BiomeController::SeasonalBlocks.begin(), BiomeController::SeasonalBlocks.end(),
                        BlockIndex::WinterCandy),
              BiomeController::SeasonalBlocks.end());
    size_t grouped = 0;
    for (const auto& [biome, kinds] : BiomeController::BlockBiomeAffiliationDict) grouped += kinds.size();
    EXPECT_EQ(grouped, BlockCatalog::BlockDataDict().size());  // every kind in exactly one list
    EXPECT_TRUE(TimerController::IsRunning(BiomeController::kTimerName));

    // A second registry removes itself.
    engine::GameObject::Create("BiomeController2")->AddComponent<BiomeController>();
    // The second registry is gone after this frame, and the first remains the instance.
    Frames(1);
    EXPECT_EQ(BiomeController::Instance, registry);
    EXPECT_EQ(engine::GameObject::Find("BiomeController2"), nullptr);
    engine::Object::DestroyImmediate(go);
}

TEST_F(BiomeSwitchTest, TheSavedBiomeIsAppliedWhenTheMainSceneStartsAndALockedOneGivesPlain) {
    Unlock({Biomes::Plain, Biomes::Desert});
    const struct {
        Biomes saved, applied;
    } cases[] = {{Biomes::Desert, Biomes::Desert}, {Biomes::Lucky, Biomes::Plain}, {Biomes::Snow, Biomes::Plain}};
    for (const auto& c : cases) {
        // Each round starts from Plain by force. Otherwise the Desert of the first round would
        // still be current in the second, and the check that nothing is applied early would fail.
        BiomeController::SetBiome(Biomes::Plain, false, true, false);
        SceneController::CurrentSceneActive = SceneController::DefaultLoadingSceneName;
        // Cleared in each round so that the saved biome is taken up again; the flag is static and
        // would carry over from the round before.
        BiomeController::hasBiomeInit = false;
        BiomeController::SetBiomeDataFromSave(c.saved);
        BiomeController::SetBiomeDataFromSave(c.saved);  // the handler is subscribed once
        EXPECT_EQ(Current().biomeLocation, Biomes::Plain);
        EXPECT_EQ(SceneController::OnMainSceneStart.Count(), 1u);
        // Set before the event is raised, so the handler runs with the main scene as the active
        // one. It also takes itself off the event, which leaves the count at 0 for the next round.
        SceneController::CurrentSceneActive = SceneController::DefaultMainSceneName;
        SceneController::OnMainSceneStart.Invoke();
        EXPECT_EQ(Current().biomeLocation, c.applied) << engine::EnumName(c.saved);
        EXPECT_EQ(SceneController::OnMainSceneStart.Count(), 0u);
    }
    // The scene name is static, so it is put back for the tests that follow.
    SceneController::CurrentSceneActive = SceneController::DefaultLoadingSceneName;
}
