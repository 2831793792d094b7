/*
 * Puts a block at the front of the stack and checks that the sparkle follows it: a rare block
 * emits in its own colours, a plain one stops it, and nothing emits while the save counts as not
 * loaded. Both tests set the load flag, go through the fixture's Show, and then read emitter and
 * renderer together.
 */
#include "mining/psSparkle.h"

#include "engine/ParticleSystem.h"
#include "engine/Render.h"
#include "mining/MiningTest.h"
#include "state/GameDataSession.h"

using namespace tw::test;

namespace {

class SparkleTest : public MiningTest {
protected:
    void SetUp() override {
        MiningTest::SetUp();
        psSparkle::RegisterTemplate();
        auto tmpl = engine::Resources::Load<engine::Template>(psSparkle::kTemplatePath);
        ASSERT_TRUE(tmpl);
        sparkle = engine::Object::Instantiate(*tmpl)->GetComponent<psSparkle>();
        ASSERT_NE(sparkle, nullptr);
        Frames(1);
    }
    void Show(BlockIndex kind) {
        BlockLevelManager::AddBlocksToStack(kind, 1);
        BlockLevelManager::ChangeCurrentBlock(Front());
        ASSERT_EQ(Front()->BlockType, kind);
    }
    bool Sparkling() const { return sparkle->pEmitter->emit && sparkle->pRenderer->enabled(); }
    psSparkle* sparkle = nullptr;
};

} // namespace

TEST_F(SparkleTest, ARareBlockInFrontSparklesInItsFiveColoursAndOthersStopIt) {
    GameData::loadSucceeded = true;
    Show(BlockIndex::Pumpkin);
    ASSERT_TRUE(Sparkling());
    const auto colours = BlockCatalog::GetBlockResource(BlockIndex::Pumpkin)->SparkleColors;
    EXPECT_EQ(sparkle->pAnimator->colorAnimation, colours);

    engine::DrawList list;
    sparkle->pRenderer->Draw(list);
    // Fatal on a wrong count, since the colour loop below would pass on an empty list without
    // comparing anything.
    ASSERT_EQ(list.Commands().size(), 12u);
    for (const auto& cmd : list.Commands()) EXPECT_NE(std::find(colours.begin(), colours.end(), cmd.color), colours.end());

    Show(BlockIndex::Dirt);
    EXPECT_FALSE(Sparkling());
    // The list still holds the twelve commands of the first draw; cleared, it shows what the
    // stopped sparkle draws.
    list.Clear();
    sparkle->pRenderer->Draw(list);
    EXPECT_TRUE(list.Commands().empty());
}

TEST_F(SparkleTest, NothingSparklesBeforeTheSaveHasLoaded) {
    GameData::loadSucceeded = false;
    Show(BlockIndex::Pumpkin);
    EXPECT_FALSE(Sparkling());
}
