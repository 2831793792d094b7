// The break effects by graphics quality: icon bursts from the mining field's sprite pool at 0,
// flying pieces from the resource hub's pool otherwise, their life, their gravity and the floor,
// the cheese find and the player's switch that turns them off.
#include <gtest/gtest.h>

#include "abilities/EnchantSpell.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "mining/BlockBreakEffect.h"
#include "mining/BlockExplosionSpriteScript.h"
#include "mining/MainSceneMiningTest.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/Achievements.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataSettings.h"
#include "ui/GUI_imagePulse.h"

using namespace tw::test;
using engine::Vector3;

namespace {

// Runs on the loaded main scene, and each test starts at quality 1 with gravity 9.8. The tests
// break blocks through the field or hand it a block they built, let simulated time run, and then
// read the two pools and the objects in flight. Most of them check a launch at once and its end
// just before and after the expected moment, so a changed lifetime shows up as a wrong count.
class BreakEffectsTest : public MainSceneMiningTest {
protected:
    void SetUp() override {
        MainSceneMiningTest::SetUp();
        GameData::CurrentGravity = 9.8f;
        SetQuality(1);
    }
    // The event matters as much as the value: the field builds or drops its sprite pool when
    // QualityChange fires. Tests that assign gfxQualitySetting directly do so to leave the pools
    // alone.
    static void SetQuality(int32_t q) {
        GameData::gfxQualitySetting = q;
        GameData::QualityChange.Invoke();
    }
    // The explosion objects out of the pool now (launched and not yet back).
    static std::vector<BlockBreakEffect*> Flying() {
        // The holder parents the explosion objects whether they are pooled or launched, so the
        // active flag tells the two apart. The result follows child order, and it is a snapshot
        // that has to be taken again after time has passed.
        std::vector<BlockBreakEffect*> out;
        for (engine::Transform* t : ResourceManager::explosionHolder->transform()->children())
            if (t->gameObject()->activeSelf()) out.push_back(t->gameObject()->GetComponent<BlockBreakEffect>());
        return out;
    }
    // Counts by each piece's own active flag, because pieces are switched off one by one while
    // their explosion object stays active. Empty body handles are skipped.
    static int ActivePieces(const BlockBreakEffect* e) {
        int n = 0;
        for (const auto& b : e->kidletteBodies) n += b && b->gameObject()->activeSelf();
        return n;
    }
};

} // namespace

TEST_F(BreakEffectsTest, AtQualityZeroBreaksBurstTheIconFromAPoolOfFortyThatFollowsTheQuality) {
    SetQuality(0);
    ASSERT_EQ(field->spritePoolObjects.size(), 40u);
    ASSERT_EQ(field->BlockSpriteExplosionParticleSystemPool.size(), 40u);
    // Kept by value so that the same emitter can be recognised when it returns to the queue.
    const auto first = field->BlockSpriteExplosionParticleSystemPool.front();
    // Four breaks within 2 s take four emitters, which come back after 2 s behind the others.
    for (int i = 0; i < 4; ++i) {
        field->BlockLevelHit(-1, false, "");
        RunFor(0.2);
    }
    EXPECT_EQ(field->BlockSpriteExplosionParticleSystemPool.size(), 36u);
    EXPECT_TRUE(first->thisParticleRenderer->enabled());
    // Searching backwards from position 0 can match only at position 0, so this is a starts-with
    // test.
    EXPECT_EQ(first->thisParticleRenderer->sprite.rfind("Textures/Blocks/", 0), 0u);  // the block's icon
    EXPECT_TRUE(Flying().empty());  // no pieces at this quality
    RunFor(1.1);  // 1.9 s after the first
    EXPECT_EQ(field->BlockSpriteExplosionParticleSystemPool.size(), 36u);
    // The breaks came at 0, 0.2, 0.4 and 0.6 s, so the last emitter is due at 2.6 s. The clock now
    // reaches 0.8 + 1.1 + 0.75 = 2.65 s, when all four are back.
    RunFor(0.75);
    EXPECT_EQ(field->BlockSpriteExplosionParticleSystemPool.size(), 40u);
    // The 36 emitters that were never taken hold indexes 0 to 35, so the first one to return lands
    // at 36.
    EXPECT_EQ(field->BlockSpriteExplosionParticleSystemPool[36], first);
    EXPECT_FALSE(first->thisParticleRenderer->enabled());

    // Another quality removes the pool; quality 0 again builds 40 new emitters.
    std::vector<engine::Handle<engine::GameObject>> old = field->spritePoolObjects;
    SetQuality(1);
    EXPECT_TRUE(field->spritePoolObjects.empty());
    EXPECT_TRUE(field->BlockSpriteExplosionParticleSystemPool.empty());
    Frames(1);
    // The copied handles test false once their objects are destroyed. Checking them proves that
    // the emitters themselves are gone and that the lists were not merely emptied.
    for (const auto& go : old) EXPECT_FALSE(go);
    SetQuality(0);
    EXPECT_EQ(field->spritePoolObjects.size(), 40u);
    SetQuality(0);  // no second pool
    EXPECT_EQ(field->spritePoolObjects.size(), 40u);
}

TEST_F(BreakEffectsTest, AtQualityOneBreaksThrowPiecesThatFallVanishOnTheFloorAndGoBackToThePool) {
    SetStat(Stat::BlockAdder, 4);  // five blocks a break: three effects at most
    const size_t pool = ResourceManager::BlockExplosionPool.size();
    ASSERT_EQ(pool, 28u);
    field->BlockLevelHit(-1, false, "");
    ASSERT_EQ(Flying().size(), 3u);
    EXPECT_EQ(ResourceManager::BlockExplosionPool.size(), pool - 3);
    // The list is a temporary, but the component it points to belongs to a pooled object that
    // outlives the burst. That is why e can still be read after the pieces have vanished.
    const BlockBreakEffect* e = Flying().front();
    ASSERT_EQ(e->kidletteBodies.size(), static_cast<size_t>(BlockBreakEffect::kPieces));
    for (const auto& t : e->kidletteTransforms) {
        const Vector3 p = t->position();
        EXPECT_GE(p.x, -1.0f);
        EXPECT_LE(p.x, 2.0f);
        EXPECT_GE(p.y, -1.0f);
        EXPECT_LE(p.y, 2.0f);
        // Exact comparison works here because no time has passed since the launch: every piece
        // starts on the same plane, and only x and y are scattered.
        EXPECT_EQ(p.z, -0.5f);
        EXPECT_EQ(t->gameObject()->tag, BlockBreakEffect::kPieceTag);
    }
    // Flung toward the viewer and falling: after a second every piece is lower and nearer.
    std::vector<Vector3> start;
    for (const auto& t : e->kidletteTransforms) start.push_back(t->position());
    RunFor(0.5);
    for (size_t i = 0; i < start.size(); ++i) {
        // A piece that has already reached the floor is switched off and says nothing about the
        // flight, so only those still in the air are compared.
        if (!e->kidletteTransforms[i]->gameObject()->activeSelf()) continue;
        EXPECT_LT(e->kidletteTransforms[i]->position().z, start[i].z);
    }
    RunFor(1.0);
    EXPECT_EQ(ActivePieces(e), 0);  // all on the floor by now, each gone alone
    EXPECT_EQ(Flying().size(), 3u);  // the objects live out their 2.5 s
    // The clock stood at 1.5 s and now reaches 2.6 s, just past the 2.5 s life.
    RunFor(1.1);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(ResourceManager::BlockExplosionPool.size(), pool);

    // A new launch brings every piece back.
    SetStat(Stat::BlockAdder, 0);
    field->BlockLevelHit(-1, false, "");
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(ActivePieces(Flying().front()), BlockBreakEffect::kPieces);
}

TEST_F(BreakEffectsTest, ABurstLivesByThePowerAndTheBiome) {
    const struct {
        Biomes biome;
        bool active, instant;
        float life;
    } cases[] = {
        {Biomes::Plain, false, false, 2.5f}, {Biomes::Plain, true, false, 2.5f}, {Biomes::Plain, true, true, 1.0f},
        {Biomes::Plain, false, true, 2.5f},  {Biomes::Ocean, true, true, 4.0f},  {Biomes::Ocean, false, false, 4.0f},
        {Biomes::Moon, false, false, 4.0f},  {Biomes::Moon, true, false, 2.5f},  {Biomes::Moon, true, true, 1.0f},
    };
    // Ocean keeps 4 s even with both flags set. Elsewhere both flags together give 1 s, while the
    // instant flag without an active power changes nothing on Plain. On the Moon an active power
    // alone shortens 4 s to 2.5 s.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.biome)) + (c.active ? " active" : "") + (c.instant ? " instant" : ""));
        BiomeController::SetBiome(c.biome, false, true, false);
        PickaxePowerController::IsActive = c.active;
        PickaxePowerController::InstantBlockBreakEnabled = c.instant;
        field->BlockLevelHit(-1, false, "");
        ASSERT_FALSE(Flying().empty());
        EXPECT_EQ(Flying().back()->secondsToWaitBeforeEnd, c.life);
        // Outlasts the longest life of 4 s, so the next case starts with nothing in flight and
        // back() cannot pick up an older burst.
        RunFor(4.1);
        EXPECT_TRUE(Flying().empty());
    }
}

TEST_F(BreakEffectsTest, PiecesFallWithTheGameGravityTiltedWithTheDeviceAtQualityTwo) {
    engine::Device::supportsGyroscope = true;
    const struct {
        int32_t quality;
        Vector3 down;
        Vector3 force;
    } cases[] = {
        {1, {0.5f, 0.5f, 0.5f}, {0, -9.8f, 0}},             // the device only counts at quality 2
        {2, {0.3f, -0.9f, 0.1f}, {2.94f, -8.82f, -0.98f}},   // held upright
        {2, {0.3f, 0.1f, -0.9f}, {2.94f, -9.8f, 0}},         // flat on its back: straight down
        {2, {0.3f, 0.5f, 0.1f}, {2.94f, 9.8f, -0.98f}},      // upside down: pieces fall up
        {2, {0, 0, 0}, {0, -9.8f, 0}},                       // no reading
    };
    // At quality 2 the x and y forces are the reading times 9.8, and z is the same with its sign
    // turned: 0.3 gives 2.94, -0.9 gives -8.82 and 0.1 gives -0.98. The flat case keeps the
    // sideways 2.94 but takes the full -9.8 down and no z. A zero reading falls back to plain
    // gravity, since multiplying it would leave the pieces floating.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        GameData::gfxQualitySetting = c.quality;
        engine::Input::SetGyroscope(c.down);
        const Vector3 f = BlockBreakEffect::PieceForce();
        EXPECT_NEAR(f.x, c.force.x, 1e-4f);
        EXPECT_NEAR(f.y, c.force.y, 1e-4f);
        EXPECT_NEAR(f.z, c.force.z, 1e-4f);
    }
}

TEST_F(BreakEffectsTest, EffectsSwitchedOffShowNothingAndAddNoForce) {
    GameData::isBlockBreakDisabled = true;
    field->BlockLevelHit(-1, false, "");
    EXPECT_TRUE(Flying().empty());
    SetQuality(0);
    field->BlockLevelHit(-1, false, "");
    // A full pool shows that the break took no emitter, as an emitter in use would be missing for
    // 2 s.
    EXPECT_EQ(field->BlockSpriteExplosionParticleSystemPool.size(), 40u);
    // A burst already in the air keeps its speed: the step adds no force.
    SetQuality(1);
    // Launched by hand so that the switch can be off for startAnimation alone and on again before
    // the first frame runs.
    engine::Handle<engine::GameObject> explosion = ResourceManager::blockExplosionFromPool();
    explosion->SetActive(true);
    auto* effect = explosion->GetComponent<BlockBreakEffect>();
    GameData::isBlockBreakDisabled = false;
    effect->startAnimation();
    GameData::isBlockBreakDisabled = true;
    Frames(1);
    const Vector3 v = effect->kidletteBodies.front()->velocity();
    Frames(5);
    // Exact equality is intended: at quality 1 a single step of the 9.8 downward force would
    // already change y.
    EXPECT_EQ(effect->kidletteBodies.front()->velocity(), v);
}

TEST_F(BreakEffectsTest, PiecesTakeTheBlocksMaterialAndTheEnchantSparkles) {
    // An alternative's pieces take the wall material recorded for the block.
    Block stone;
    stone.BlockType = BlockIndex::Stone;
    // The materials, mesh and break type follow from BlockType, so this has to come after the type
    // is set.
    stone.UpdateStats();
    ASSERT_EQ(stone.BlockBreakType, BlockBreakType::Alternative);
    ASSERT_GT(stone.BlockBreakMaterial.size(), 1u);
    // Takes the second wall material, not the first, to keep this case apart from the fallback to
    // the first break material below.
    stone.LastBlockWallSet = stone.BlockWallMaterial[1];
    field->BlockExplosionEffect(stone);
    ASSERT_EQ(Flying().size(), 1u);
    const BlockBreakEffect* e = Flying().front();
    for (const auto& t : e->kidletteTransforms) {
        EXPECT_EQ(t->gameObject()->GetComponent<engine::MeshRenderer>()->color, stone.BlockWallMaterial[1].color);
    }
    EXPECT_EQ(e->kidletteMeshFilters.front(), stone.BlockMesh);
    // Without a recorded alternative, the first break material.
    stone.LastBlockWallSet.reset();
    EnchantSpell::IsCurrentlyEnchanted = true;
    field->BlockExplosionEffect(stone);
    // No time has passed since the first burst, so both are in flight and the newer one is last.
    ASSERT_EQ(Flying().size(), 2u);
    const BlockBreakEffect* enchanted = Flying().back();
    EXPECT_EQ(enchanted->kidletteTransforms.front()->gameObject()->GetComponent<engine::MeshRenderer>()->color,
              stone.BlockBreakMaterial.front().color);
    ASSERT_EQ(enchanted->enchantEffects.size(), 1u);
    // Only the sum has to be positive, so either of the two bursts may be empty.
    EXPECT_GT(enchanted->enchantEffects.front()->Bursts()[0].count + enchanted->enchantEffects.front()->Bursts()[1].count, 0);
}

TEST_F(BreakEffectsTest, BreakingCheeseFindsItOnceUnlessTheCheesePickaxesPowerRuns) {
    const struct {
        const char* name;
        bool earned, power;
        Pickaxe pickaxe;
        bool found;
    } cases[] = {
        {"first cheese", false, false, Pickaxe::Wood, true},
        {"already found", true, false, Pickaxe::Wood, false},
        {"the cheese pickaxe's power", false, true, Pickaxe::Yogg, false},
        {"another pickaxe's power", false, true, Pickaxe::Fire, true},
        {"the cheese pickaxe without its power", false, false, Pickaxe::Yogg, true},
    };
    auto* pulse = engine::ComponentCast<GUI_imagePulse>(ResourceManager::imagePulse.get());
    ASSERT_NE(pulse, nullptr);
    Block cheese;
    cheese.BlockType = BlockIndex::Cheese;
    cheese.UpdateStats();
    // The find shows unless it was already earned or the power is running with Yogg in hand.
    // Neither half of that second condition is enough alone, which the last two rows check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pulse keeps its last sprite, so without clearing it a case that expects no find
        // could see the icon of the case before.
        pulse->targetImage->sprite.clear();
        GameData::achievementsEarned[static_cast<size_t>(Achievements::AcIds::FindCheese)] = c.earned;
        PickaxePowerController::IsActive = c.power;
        PickaxeController::ActivePickaxe = c.pickaxe;
        field->BlockExplosionEffect(cheese);
        EXPECT_EQ(pulse->targetImage->sprite == BlockCatalog::GetBlockData(BlockIndex::Cheese)->Icon, c.found);
        RunFor(3.0);
    }
}

TEST_F(BreakEffectsTest, TheFlowersHaveTheirOwnEffectForFiveSeconds) {
    for (BlockIndex flower : {BlockIndex::Orchid, BlockIndex::Dandelion}) {
        SCOPED_TRACE(engine::EnumName(flower));
        Block b;
        b.BlockType = flower;
        b.UpdateStats();
        field->BlockExplosionEffect(b);
        // The flowers bypass the explosion pool; their effect is a scene object named after the
        // enum value, such as OrchidEffect.
        EXPECT_TRUE(Flying().empty());
        const std::string name = std::string(engine::EnumName(flower)) + "Effect";
        EXPECT_NE(engine::GameObject::Find(name), nullptr);
        // Looks at 4.9 s and again at 5.1 s, so the effect has to end between the two.
        RunFor(4.9);
        EXPECT_NE(engine::GameObject::Find(name), nullptr);
        RunFor(0.2);
        EXPECT_EQ(engine::GameObject::Find(name), nullptr);
    }
}

TEST_F(BreakEffectsTest, AFieldThatStartsAtQualityZeroHasItsPoolWithoutAChange) {
    // A player who left at quality 0: the setting comes from the save, before any field exists.
    GameData::gfxQualitySetting = 0;
    // SetUp has already built a field at quality 1. Loading the scene again creates another one
    // that meets quality 0 at its start, with no QualityChange to prompt it.
    engine::SceneManager::LoadScene(SceneController::ScenePrefixPath + SceneController::DefaultMainSceneName);
    Frames(3);
    // Goes through Instance because the fixture's field pointer was taken from the scene loaded
    // before.
    ASSERT_NE(BlockLevelManager::Instance, nullptr);
    EXPECT_EQ(BlockLevelManager::Instance->spritePoolObjects.size(), 40u);
}
