/*
 * Runs the mining field through hits and breaks and checks what each leaves behind. A hit goes in
 * through BlockLevelHit; when it uses up the front block's health, the yield is paid into the
 * inventory, the next block comes up from the stack or the biome, and then the break events are
 * raised. The tests read the result from the static counts in GameData, from the block that Front
 * returns and from handlers added to the field's events. Block records are shared: the same record
 * can be queued several times and come up again, so the tests compare records as well as kinds.
 */
#include "mining/BlockLevelManager.h"

#include <cmath>
#include <limits>

#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/Resources.h"
#include "mining/BlockExplosionSpriteScript.h"
#include "mining/MiningTest.h"
#include "mining/TapClickArea.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSettings.h"

using namespace tw::test;

namespace {

using MiningFieldTest = MiningTest;


// Kept outside the test because the handler is a plain function, which can be removed from the
// event again by its address.
int32_t g_materialUpdates = 0;
void CountMaterialUpdate() { ++g_materialUpdates; }

} // namespace

// Both values are cut to whole numbers first: 3.9 and 1.9 give (3 + 1) * 1 = 4. A multiplier of
// zero or less counts as one, but 0.5 is above zero and is cut to 0, so nothing is paid. A NaN
// adder turns into INT32_MIN, and the added one makes INT32_MIN + 1.
TEST_F(MiningFieldTest, TheYieldIsTheWholeAdderPlusOneTimesTheWholeMultiplier) {
    const struct {
        float adder, multiplier;
        int32_t yield;
    } cases[] = {{0, 0, 1}, {2.7f, 0, 3}, {1, 2.5f, 4}, {0, 0.5f, 0}, {0, 0.999f, 0},
                 {3.9f, 1.9f, 4}, {-1, 0, 0}, {0, -3, 1}, {std::nanf(""), 0, INT32_MIN + 1}};
    for (const auto& c : cases)
        EXPECT_EQ(BlockLevelManager::BreakYield(c.adder, c.multiplier), c.yield) << c.adder << " x " << c.multiplier;
}

TEST_F(MiningFieldTest, ABreakPaysTheYieldShowsAtMostThreeEffectsAndBringsANewBlock) {
    const struct {
        float adder, multiplier;
        // The effects follow the yield up to three: a yield of 4 shows 3, and a yield of 0 shows
        // none.
        int32_t paid, effects;
    } cases[] = {{0, 0, 1, 1}, {1, 2.5f, 4, 3}, {0, 0.5f, 0, 0}};
    // The effects are counted as the icon bursts they take from the low-quality pool.
    BlockExplosionSpriteScript::RegisterTemplate();
    field->spriteExplosionTemplate = engine::Resources::Load<engine::Template>(BlockExplosionSpriteScript::kTemplatePath);
    GameData::gfxQualitySetting = 0;
    field->CheckForQualityChange();
    for (const auto& c : cases) {
        SetStat(Stat::BlockAdder, c.adder);
        SetStat(Stat::BlockMultiplier, c.multiplier);
        StandInCalls::Clear();
        g_materialUpdates = 0;
        // Removed before it is added, so that the handler is on the event once in every round.
        // Without this the third round would count three updates for one break.
        BiomeController::BlockMaterialUpdate -= &CountMaterialUpdate;
        BiomeController::BlockMaterialUpdate += &CountMaterialUpdate;
        // The record and its kind are kept from before the hit, because Front returns the next
        // block afterwards.
        const BlockRef hit = Front();
        const BlockIndex kind = hit->BlockType;
        const size_t freeBefore = field->BlockSpriteExplosionParticleSystemPool.size();
        const int32_t before = GameData::GetBlockCount(kind), brokenBefore = GameData::totalBlocksBroken[static_cast<size_t>(kind)];
        // Damage equal to the remaining health is already enough to break the block.
        field->BlockLevelHit(hit->BlockCurrentHealth, false, "");
        EXPECT_EQ(GameData::GetBlockCount(kind) - before, c.paid);
        EXPECT_EQ(GameData::totalBlocksBroken[static_cast<size_t>(kind)] - brokenBefore, 1);  // one block broken, whatever the yield
        EXPECT_EQ(static_cast<int32_t>(freeBefore - field->BlockSpriteExplosionParticleSystemPool.size()), c.effects);
        EXPECT_EQ(g_materialUpdates, 1);  // the wall was dressed for the next block
        // The same record can come up again later, so it must not keep its used-up health or the
        // mark of the player's hit.
        EXPECT_EQ(hit->BlockCurrentHealth, hit->BlockBaseHealth);  // the broken record is whole again
        EXPECT_FALSE(hit->hasPlayerInteracted);
        EXPECT_EQ(Front()->BlockCurrentHealth, Front()->BlockBaseHealth);
        // The flag is down again when the hit returns, also for a yield of zero.
        EXPECT_FALSE(field->nextLevelInProgress);
    }
}

// Each odd damage value must break exactly one block, neither healing it nor leaving it standing.
TEST_F(MiningFieldTest, NegativeOrNotANumberDamageTakesAllRemainingHealth) {
    const double damages[] = {-1.0, -1e300, std::numeric_limits<double>::quiet_NaN(),
                              -std::numeric_limits<double>::infinity()};
    int32_t paid = 0;
    for (double d : damages) {
        field->BlockLevelHit(0.5, false, "");  // a little damage first
        field->BlockLevelHit(d, false, "");
        ++paid;
        // The next block is not known beforehand, so the counts of all the biome's kinds are added
        // up. With a yield of one the sum equals the number of breaks so far.
        int32_t total = 0;
        for (const BlockRef& b : Current().currentBlocks) total += GameData::GetBlockCount(b->BlockType);
        EXPECT_EQ(total, paid) << d;
    }
    // Exactly the remaining health breaks; a little less does not; infinity breaks.
    const BlockRef b = Front();
    field->BlockLevelHit(b->BlockCurrentHealth - 0.001, false, "");
    EXPECT_EQ(Front(), b);
    field->BlockLevelHit(0.001, false, "");
    // Full health shows that the block broke. Comparing with Front would prove nothing, as the
    // next block may be the same record.
    EXPECT_EQ(b->BlockCurrentHealth, b->BlockBaseHealth);
    EXPECT_EQ(GameData::totalBlocksBroken[static_cast<size_t>(b->BlockType)] > 0, true);
}

TEST_F(MiningFieldTest, PendingTransformationsAreCreditedTopFirstInsteadOfTheBrokenBlock) {
    std::vector<BlockIndex> credited;
    field->OnBlockBreak += engine::Delegate<void(BlockIndex)>::Anonymous([&](BlockIndex k) { credited.push_back(k); });
    // The transformation added last is used first: Glass for the first break, Sand for the second.
    // The third finds none left and credits the block that was really broken.
    BlockLevelManager::AddBlockTransformation(Record(BlockIndex::Sand));
    BlockLevelManager::AddBlockTransformation(Record(BlockIndex::Glass));
    // Notes the kind in front before each break; the last one is what the third credit is compared
    // with.
    std::vector<BlockIndex> hit;
    for (int i = 0; i < 3; ++i) {
        hit.push_back(Front()->BlockType);
        Break();
    }
    EXPECT_EQ(credited, (std::vector<BlockIndex>{BlockIndex::Glass, BlockIndex::Sand, hit[2]}));
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Glass), 1);
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Sand), 1);
    EXPECT_TRUE(field->BlockTransformations.empty());
}

TEST_F(MiningFieldTest, TheBreakEventsFireAfterTheNextBlockInTheirOrder) {
    std::vector<std::string> order;
    BlockRef next;
    int32_t dirtAtEvents = -1;
    auto note = [&](std::string name) {
        // The name is captured by copy, since the parameter is gone by the time the event fires.
        // The other variables live as long as the test and are captured by reference.
        return [&, name] {
            order.push_back(name);
            if (name == "BlockChange") dirtAtEvents = GameData::GetBlockCount(BlockIndex::Dirt);
        };
    };
    field->BlockInteractiveChange += engine::Delegate<void()>::Anonymous(note("BlockInteractiveChange"));
    field->BlockChange += engine::Delegate<void()>::Anonymous(note("BlockChange"));
    field->OnBlockBreak += engine::Delegate<void(BlockIndex)>::Anonymous([&](BlockIndex) { order.push_back("OnBlockBreak"); });
    // This is the last of the four events, and it looks at the front block to show that the change
    // was complete by then.
    field->OnBlockBreakWithTag += engine::Delegate<void(BlockIndex, const std::string&)>::Anonymous(
        [&](BlockIndex, const std::string& tag) {
            order.push_back("OnBlockBreakWithTag:" + tag);
            next = Front();
        });

    // The stack gives back the block pushed last. Wood goes in first and Dirt second, so the
    // change below brings up Dirt and leaves Wood for after the break.
    BlockLevelManager::AddBlocksToStack(Record(BlockIndex::Wood), 1);
    BlockLevelManager::AddBlocksToStack(Record(BlockIndex::Dirt), 1);
    BlockLevelManager::ChangeCurrentBlock(Front());  // nothing is raised for a change without a break
    EXPECT_TRUE(order.empty());
    ASSERT_EQ(Front()->BlockType, BlockIndex::Dirt);
    field->BlockLevelHit(1.0, false, "");  // an active hit touches the block
    // The breaking hit is passive, yet BlockInteractiveChange still fires, because the active hit
    // before it has marked the block. The negative damage takes whatever health is left.
    field->BlockLevelHit(-1.0, true, "Lightning");
    EXPECT_EQ(order, (std::vector<std::string>{"BlockInteractiveChange", "BlockChange", "OnBlockBreak",
                                               "OnBlockBreakWithTag:Lightning"}));
    EXPECT_EQ(dirtAtEvents, 1);  // paid before the events
    ASSERT_TRUE(next);
    EXPECT_EQ(next->BlockType, BlockIndex::Wood);  // the next block was in place
    EXPECT_EQ(Front()->blockTag, "");

    // A block broken by passive hits alone does not count for the power meter.
    order.clear();
    // Wood has had no active hit, so BlockChange comes first; BlockInteractiveChange would have
    // stood before it.
    Break(true);
    EXPECT_EQ(order.front(), "BlockChange");
}

TEST_F(MiningFieldTest, QueuedRecordsComeUpInTurnWholeAndUntouched) {
    const BlockRef glass = Record(BlockIndex::Glass, 30.0);
    BlockLevelManager::AddBlocksToStack(glass, 4);
    // A count of zero adds nothing. Of the four records pushed before, the change below takes one
    // to the front, which leaves three.
    BlockLevelManager::AddBlocksToStack(glass, 0);
    BlockLevelManager::ChangeCurrentBlock(glass);
    EXPECT_EQ(field->BlockStack.size(), 3u);
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(Front(), glass) << i;
        EXPECT_EQ(glass->BlockCurrentHealth, 30.0);
        EXPECT_FALSE(glass->hasPlayerInteracted);
        // Dents and marks the record before it breaks, so the next round's checks only hold if the
        // record was made whole in between.
        field->BlockLevelHit(5.0, false, "");
        Break();
    }
    EXPECT_NE(Front(), glass);
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Glass), 4);

    // A kind that no biome table holds pushes nothing.
    BlockLevelManager::AddBlocksToStack(BlockIndex::Runic, 2);
    EXPECT_TRUE(field->BlockStack.empty());
    // Given a kind instead of a record, the stack looks up the record of that kind and pushes the
    // same one twice; no copies are made.
    BlockLevelManager::AddBlocksToStack(BlockIndex::Sand, 2);
    ASSERT_EQ(field->BlockStack.size(), 2u);
    EXPECT_EQ(field->BlockStack[0]->BlockType, BlockIndex::Sand);
    EXPECT_EQ(field->BlockStack[0], field->BlockStack[1]);
    // Desert's own list shares that record once it is built.
    Biome& desert = *BiomeController::GetBiomeData(Biomes::Desert);
    // Building the list must take over the existing Sand record. With a second one, the queued
    // block and the biome's block would have separate health.
    desert.InitBlockData();
    EXPECT_EQ(desert.currentBlocks[0], field->BlockStack[0]);
}

// The handler runs while a break is still being carried out, when the new block is already in
// front. Its hit must not start a second break inside the first.
TEST_F(MiningFieldTest, AHitFromInsideABreakOnlyDamagesTheNewBlock) {
    BlockLevelManager::AddBlocksToStack(Record(BlockIndex::Clay, 1.0), 1);
    bool hitOnce = false;
    field->BlockChange += engine::Delegate<void()>::Anonymous([&] {
        // The last hit of the test breaks a block and raises BlockChange again; without this check
        // the handler would hit the block after it too.
        if (hitOnce) return;
        hitOnce = true;
        field->BlockLevelHit(5.0, false, "");
    });
    Break();
    ASSERT_EQ(Front()->BlockType, BlockIndex::Clay);
    // Clay has 1 health and takes 5, which leaves -4. It stays in front, and the next hit of any
    // size breaks it.
    EXPECT_EQ(Front()->BlockCurrentHealth, -4.0);
    const int32_t clay = GameData::GetBlockCount(BlockIndex::Clay);
    field->BlockLevelHit(0.5, false, "");
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Clay), clay + 1);
}

// The target is the lost share of the health in tenths, cut to a whole number and held between 0
// and 10. With 35.9 of 40 left, 4.1 / 40 * 10 = 1.025 gives 1; with -5 left the result would be
// 11.25 and becomes 10. A base of zero gives 0.
TEST_F(MiningFieldTest, TheCrackAdvancesOneFrameEvery10msTowardTheHealthLost) {
    const struct {
        double current, base;
        int32_t frame;
    } cases[] = {{40, 40, 0}, {20, 40, 5}, {0, 40, 10}, {-5, 40, 10}, {39, 40, 0}, {35.9, 40, 1}, {1, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(BlockLevelManager::CrackTarget(c.current, c.base), c.frame) << c.current;

    const BlockRef b = Front();
    field->BlockLevelHit(b->BlockBaseHealth / 2, true, "");
    // Half the health is gone, so the target is 5, but the crack has moved by one step at most: it
    // does not jump.
    EXPECT_LE(field->lastBreakIndex, 1);
    // Five steps of 10 ms need 0.05 s, so 0.2 s is ample, and the crack must stop at its target
    // and not run on.
    RunFor(0.2, 0.005);
    EXPECT_EQ(field->lastBreakIndex, 5);
    // The frame shown is one behind the index while the block is cracked; after a break both are
    // 0.
    EXPECT_EQ(field->crackFrameShown, 4);
    Break();
    EXPECT_EQ(field->lastBreakIndex, 0);
    EXPECT_EQ(field->crackFrameShown, 0);
}

TEST_F(MiningFieldTest, ATapOnTheBlockHitsItAndEarnsPicks) {
    engine::Screen::SetSize(540, 960);
    fieldObject->AddComponent<TapClickArea>();
    Frames(1);
    // One press and release, fed as the window's front end feeds them (input y from the bottom).
    auto press = [this](float x, float yFromTop) {
        // Press and release each get a frame of their own, so the tap area can see the one before
        // the other comes.
        for (bool down : {true, false}) {
            engine::Input::BeginFrame();
            if (down) engine::Input::PointerDown(x, 960 - yFromTop);
            else engine::Input::PointerUp(x, 960 - yFromTop);
            Frames(1);
        }
        engine::Input::BeginFrame();
    };
    const BlockRef b = Front();
    const double picks = GameData::currentPicks;
    const engine::Vector2 centre = TapClickArea::BlockRect().center();
    press(centre.x, centre.y);
    EXPECT_LT(b->BlockCurrentHealth, b->BlockBaseHealth);
    EXPECT_TRUE(b->hasPlayerInteracted);
    EXPECT_GT(GameData::currentPicks, picks);

    // A press beside the block is no tap.
    const double health = b->BlockCurrentHealth;
    // Lets time pass since the last tap, as taps that follow too closely are not accepted.
    // Otherwise unchanged health could come from that wait and not from the place of the press.
    RunFor(1.0);
    press(5, 5);
    EXPECT_EQ(b->BlockCurrentHealth, health);

    // Nor is one on a screen element over the block: a menu's button takes it.
    engine::GameObject* menu = engine::CreateUIObject("Menu", nullptr);
    menu->AddComponent<engine::Canvas>();
    menu->AddComponent<engine::Image>();
    press(centre.x, centre.y);
    EXPECT_EQ(b->BlockCurrentHealth, health);
    // The element stays where it is and only stops catching presses, so the tap that follows shows
    // that this setting decides who gets it.
    menu->GetComponent<engine::Image>()->raycastTarget = false;  // a picture that lets taps through
    RunFor(1.0);
    press(centre.x, centre.y);
    EXPECT_LT(b->BlockCurrentHealth, health);
}

TEST_F(MiningFieldTest, TheIdleHitBreaksBlocksOverTime) {
    GameData::vibrateEnabled = true;
    // Called with a value it sets the idle damage; called without one, as in the loop, it reads
    // it.
    IdleDamageController::currentIdleHitDamage(10.0);
    for (int i = 0; i < 40; ++i) field->BlockLevelHit(IdleDamageController::currentIdleHitDamage(), true, "");
    int32_t broken = 0;
    for (int32_t n : GameData::totalBlocksBroken) broken += n;
    // At 10 a hit, a block of 40 takes four hits and one of 50 takes five, so even 50s alone would
    // give 8 breaks in 40 hits.
    EXPECT_GE(broken, 7);  // 400 damage over blocks of 40 and 50
    // One vibration for each break, although every hit here is passive.
    EXPECT_EQ(engine::Handheld::VibrationCount(), broken);
}
