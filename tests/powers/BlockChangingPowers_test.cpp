// The powers that change what the coming breaks give: Pot of Gold's clovers and luck, Pumpkin's
// night and candy, Yogg's blocks of every biome, and Glass's shattering into glass blocks.
#include <gtest/gtest.h>

#include <set>

#include "abilities/StatusEffectController.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "events/EventController.h"
#include "mining/BiomeController.h"
#include "powers/PotOfGoldPickaxeScript.h"
#include "powers/PowersTest.h"
#include "powers/PumpkinPickaxeScript.h"
#include "powers/YoggPickaxeScript.h"
#include "powers/glassPickaxe.h"
#include "progression/Achievements.h"
#include "state/StatController.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

// Taps blocks before, during and after a power and compares what the inventory or the block stack
// holds. Each test puts a pickaxe model in place, moves the power through Active and End, and
// expects the changed yield to stop at the end, even where another effect of the power lasts
// longer. The season, the block adder and the biome tables are shared state that decides what a
// tap gives, so tests set them before the taps that depend on them. Some models are destroyed in
// the middle of a power or while idle, to check what they leave behind.
class BlockChangingPowersTest : public tw::test::PowersTest {
protected:
    void Tap() { field->BlockLevelHit(-1.0, false, ""); }
    // The adder comes on top of the one block a break gives, so 2 makes three blocks a tap.
    static void Yield(float adder) { StatController::UpdatePlayerStat(Stat::BlockAdder, Stat::BlockAdder, adder); }
};

TEST_F(BlockChangingPowersTest, PotOfGoldAlwaysGivesLuckAndARainbowAndCloversOnlyDuringTheLuckyEvent) {
    const struct {
        const char* name;
        SpecialEvent event;
        int32_t clovers;
    } cases[] = {{"outside the event", SpecialEvent::None, 0}, {"during the Lucky event", SpecialEvent::Lucky, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventController::ACTIVE_SEASON = c.event;
        Yield(2.0f);
        engine::GameObject* model = Model(Pickaxe::Potofgold);
        auto* pot = model->GetComponent<PotOfGoldPickaxeScript>();
        const int32_t clovers = Held(BlockIndex::Clover), dirt = Held(BlockIndex::Dirt);
        PPC::SetState(PS::Active);
        EXPECT_TRUE(StatusEffectController::IsStatusEffectActive(StatusSource::PotOfGoldLuck));
        EXPECT_TRUE(pot->rainbowCurrentInstance) << "the rainbow is up";
        Tap();
        Tap();
        EXPECT_EQ(Held(BlockIndex::Clover) - clovers, c.clovers) << "each break three clovers";
        // Clovers replace the mined block and are not added to it. Two taps give six blocks,
        // either all dirt or all clovers.
        EXPECT_EQ(Held(BlockIndex::Dirt) - dirt, 6 - c.clovers);
        PPC::SetState(PS::End);
        Frames(1);
        EXPECT_FALSE(pot->rainbowCurrentInstance);
        Tap();
        EXPECT_EQ(Held(BlockIndex::Clover) - clovers, c.clovers) << "after the end, what was mined";
        // The third tap gives three dirt in both cases: 9 in total outside the event, 9 - 6 = 3
        // during it.
        EXPECT_EQ(Held(BlockIndex::Dirt) - dirt, 9 - c.clovers);
        EXPECT_TRUE(StatusEffectController::IsStatusEffectActive(StatusSource::PotOfGoldLuck)) << "the luck runs on";
        engine::Object::DestroyImmediate(model);
    }
}

TEST_F(BlockChangingPowersTest, PumpkinBringsTheNightForThePowerAndCandyOnlyDuringHalloween) {
    EventController::ACTIVE_SEASON = SpecialEvent::Halloween;
    engine::GameObject* model = Model(Pickaxe::Pumpkin);
    auto* pumpkin = model->GetComponent<PumpkinPickaxeScript>();
    auto y = [](const engine::Handle<engine::GameObject>& go) { return go->transform()->localPosition.y; };
    EXPECT_FLOAT_EQ(y(pumpkin->fogObject), pumpkin->fogStartPosition);
    EXPECT_FLOAT_EQ(pumpkin->moonLight->intensity, pumpkin->moonLightMinIntensity);

    const int32_t candy = Held(BlockIndex::SpookyCandy);
    PPC::SetState(PS::Active);
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
    Tap();
    // No adder is set in this test, so one tap gives one candy.
    EXPECT_EQ(Held(BlockIndex::SpookyCandy) - candy, 1);
    // Just over a second, enough for the moon, the fog and the lights to reach their end values
    // exactly.
    RunFor(1.05);
    EXPECT_FLOAT_EQ(y(pumpkin->moonObject), pumpkin->moonEndPosition);
    EXPECT_FLOAT_EQ(y(pumpkin->fogObject), pumpkin->fogEndPosition);
    EXPECT_FLOAT_EQ(pumpkin->moonLight->intensity, pumpkin->moonLightMaxIntensity);
    EXPECT_FLOAT_EQ(pumpkin->pickaxeLight->intensity, pumpkin->pickaxeLightMaxIntensity);
    RunFor(2.0);
    EXPECT_FLOAT_EQ(y(pumpkin->moonObject), pumpkin->moonEndPosition) << "stays up until the end";
    PPC::SetState(PS::End);
    // Swinging returns as soon as the power ends, while the moon and the fog still need about a
    // second to go back.
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
    RunFor(1.05);
    EXPECT_FLOAT_EQ(y(pumpkin->moonObject), pumpkin->moonStartPosition);
    EXPECT_FLOAT_EQ(y(pumpkin->fogObject), pumpkin->fogStartPosition);
    Tap();
    EXPECT_EQ(Held(BlockIndex::SpookyCandy) - candy, 1) << "no candy after the end";

    // Outside Halloween only the night; taking the model away mid-power gives swinging back.
    EventController::ACTIVE_SEASON = SpecialEvent::None;
    PPC::SetState(PS::Active);
    Tap();
    EXPECT_EQ(Held(BlockIndex::SpookyCandy) - candy, 1);
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
    // The power is still active here, so the model itself has to restore the static flag when it
    // is destroyed.
    engine::Object::DestroyImmediate(model);
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
}

TEST_F(BlockChangingPowersTest, YoggFillsTheStackFromEveryOrdinaryKindOnceAndEmptiesItAtTheEnd) {
    // A seasonal kind and runic in the table, and Dirt in two biomes.
    BlockIndex seasonal = BlockIndex::Dirt;
    // Takes the first seasonal kind in the block data. Dirt stands for "none found", which the
    // assertion after the loop rules out.
    for (const auto& [kind, data] : BlockLevelManager::BlockDataDict())
        if (data && data->IsSeasonal) {
            seasonal = kind;
            break;
        }
    ASSERT_NE(seasonal, BlockIndex::Dirt);
    // Stone is put in the Cave table and not in the Plain one, so finding it among the kinds shows
    // that other biomes were read too. Dirt is in both and must still be listed once.
    tw::test::SetBiomeTable(Biomes::Cave, {{BlockIndex::Dirt, 10}, {BlockIndex::Stone, 10}});
    SetTable(Biomes::Plain, {{BlockIndex::Dirt, 50}, {BlockIndex::Runic, 10}, {seasonal, 10}});
    BlockLevelManager::AddBlocksToStack(BlockIndex::Dirt, 3);  // another feature's blocks

    engine::GameObject* model = Model(Pickaxe::Yogg);
    auto* yogg = model->GetComponent<YoggPickaxeScript>();
    PPC::SetState(PS::Active);
    // The three Dirt blocks added earlier are gone as well: the power clears the whole stack,
    // whoever filled it.
    EXPECT_TRUE(field->BlockStack.empty()) << "emptied at once";
    RunFor(1.05);
    const std::set<BlockIndex> kinds(yogg->ListOfAllBlockIndex.begin(), yogg->ListOfAllBlockIndex.end());
    // A set drops duplicates, so equal sizes mean that the list had none.
    EXPECT_EQ(kinds.size(), yogg->ListOfAllBlockIndex.size()) << "each kind once";
    EXPECT_EQ(yogg->ListOfAllBlocks.size(), yogg->ListOfAllBlockIndex.size());
    EXPECT_TRUE(kinds.contains(BlockIndex::Stone));
    EXPECT_FALSE(kinds.contains(BlockIndex::Runic));
    EXPECT_FALSE(kinds.contains(seasonal));
    EXPECT_EQ(field->BlockStack.size(), 5000u);
    Tap();
    // Each block taken is replaced by a new draw, so the stack does not shrink while the power
    // runs.
    EXPECT_EQ(field->BlockStack.size(), 5000u) << "one taken, one drawn";
    EXPECT_TRUE(kinds.contains(Front()->BlockType)) << "the block in front is a draw";

    PPC::SetState(PS::End);
    EXPECT_TRUE(field->BlockStack.empty());
    Tap();
    EXPECT_TRUE(field->BlockStack.empty()) << "no more draws";

    // Taken away without a power of its own, it leaves another feature's blocks alone.
    BlockLevelManager::AddBlocksToStack(BlockIndex::Dirt, 3);
    engine::Object::DestroyImmediate(model);
    // Yogg's own power had already ended, so destroying the model must not clear the stack again.
    EXPECT_EQ(field->BlockStack.size(), 3u);
}

TEST_F(BlockChangingPowersTest, GlassShattersIntoTenGlassTimesTheAdderAndHealsFiveSecondsAfterTheEnd) {
    // The adder counts as a whole number and as at least 1. So 0 still gives 10, and 2.6 counts as
    // 2 and gives 20, where rounding up would give 30.
    const struct {
        float adder;
        int32_t glass;
    } cases[] = {{0.0f, 10}, {2.6f, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adder);
        Yield(c.adder);
        engine::GameObject* model = Model(Pickaxe::Glass);
        auto* glass = model->GetComponent<glassPickaxe>();
        ASSERT_TRUE(glass->defaultGlassMaterial);
        // Copied before the power starts, to compare with once the glass has healed.
        const std::string normal = glass->defaultGlassMaterial->mainTexture;
        const int32_t held = Held(BlockIndex::Glass);
        const size_t lines = Lines().size();
        PPC::SetState(PS::Active);
        RunFor(1.9);
        EXPECT_EQ(Held(BlockIndex::Glass), held) << "it rumbles and shakes first";
        // Together with the 1.9 seconds before, this places the shattering at about two seconds
        // after the start.
        RunFor(0.2);
        EXPECT_EQ(Held(BlockIndex::Glass) - held, c.glass);
        ASSERT_EQ(Lines().size(), lines + 1);
        EXPECT_EQ(FeedCounts().back(), c.glass);
        EXPECT_EQ(glass->defaultGlassMaterial->mainTexture, glass->glassBreakTexture);
        RunFor(1.0);
        EXPECT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::GlassPickaxeBreak));
        PPC::SetState(PS::End);
        RunFor(4.9);
        EXPECT_EQ(glass->defaultGlassMaterial->mainTexture, glass->glassBreakTexture) << "still shattered";
        // The texture is still broken 4.9 seconds after the end and normal at 5.1, which puts the
        // healing at five seconds from the end and not from the shattering.
        RunFor(0.2);
        EXPECT_EQ(glass->defaultGlassMaterial->mainTexture, normal);
        engine::Object::DestroyImmediate(model);
    }
}

} // namespace
