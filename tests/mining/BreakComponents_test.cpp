// The tap area's held presses and the scene components that break blocks: the timed breaker, the
// instant breaker and the explosion with its kill feed.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/Application.h"
#include "engine/Input.h"
#include "mining/BlockBreakHelper.h"
#include "mining/ExplodeBlocks.h"
#include "mining/MainSceneMiningTest.h"
#include "mining/TapClickArea.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"

using namespace tw::test;

namespace {

int32_t g_taps = 0;
void CountTap(double, const std::string&, bool, double) { ++g_taps; }

class BreakComponentsTest : public MainSceneMiningTest {
protected:
    void SetUp() override {
        MainSceneMiningTest::SetUp();
        g_taps = 0;
        GameData::TouchPickEvent += &CountTap;
    }
    void TearDown() override {
        GameData::TouchPickEvent -= &CountTap;
        MainSceneMiningTest::TearDown();
    }
    // A press or release of the block's centre, as the window feeds it (input y from the bottom).
    void Pointer(bool down) {
        const engine::Vector2 c = TapClickArea::BlockRect().center();
        engine::Input::BeginFrame();
        if (down) engine::Input::PointerDown(c.x, 960 - c.y);
        else engine::Input::PointerUp(c.x, 960 - c.y);
        Frames(1);
        engine::Input::BeginFrame();
    }
    // A component set up before its object becomes active, as a scene loads it.
    template <class T>
    static T* Placed(const char* name, const std::function<void(T&)>& setUp) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        T* c = go->AddComponent<T>();
        setUp(*c);
        go->SetActive(true);
        return c;
    }
    static int32_t Broken() {
        int32_t n = 0;
        for (int32_t c : GameData::totalBlocksBroken) n += c;
        return n;
    }
};

} // namespace

TEST_F(BreakComponentsTest, AHeldPressTapsAtOnceThenEveryAutoPickTime) {
    GameBalance::gameBalance->AutoPickTime = 0.5f;
    RunFor(0.1);  // past the tap guard of the start
    Pointer(true);
    EXPECT_TRUE(TapClickArea::CurrentlyTapped);
    EXPECT_EQ(g_taps, 1);
    RunFor(0.4);
    EXPECT_EQ(g_taps, 1);
    RunFor(0.8);  // held for 1.2 s: at about 0.5 s and 1.0 s
    EXPECT_EQ(g_taps, 3);
    Pointer(false);
    EXPECT_FALSE(TapClickArea::CurrentlyTapped);
    RunFor(1.0);
    EXPECT_EQ(g_taps, 3);

    // A new press taps at once, and its first repeat waits AutoPickTime.
    Pointer(true);
    EXPECT_EQ(g_taps, 4);
    RunFor(0.4);
    EXPECT_EQ(g_taps, 4);
    RunFor(0.15);
    EXPECT_EQ(g_taps, 5);

    // Pausing (or resuming) ends the hold.
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_FALSE(TapClickArea::CurrentlyTapped);
    RunFor(1.0);
    EXPECT_EQ(g_taps, 5);
}

TEST_F(BreakComponentsTest, WithoutAWaitAHoldTapsEveryFrameAndTheTapGuardLimitsIt) {
    GameBalance::gameBalance->AutoPickTime = 0.0f;
    RunFor(0.1);
    Pointer(true);
    RunFor(1.0, 0.01);  // 100 frames: one accepted tap per 50 ms at most
    EXPECT_GE(g_taps, 18);
    EXPECT_LE(g_taps, 21);
}

TEST_F(BreakComponentsTest, ATimedBreakerBreaksOnePerIntervalAndReEnablingNeverDoublesIt) {
    auto setUp = [](AutoBlockBreakHelper& b) {
        b.TimerName = "TestBreaker";
        b.IntervalInSeconds = 1.0f;
    };
    auto* breaker = Placed<AutoBlockBreakHelper>("Breaker", setUp);
    RunFor(3.05, 0.05);
    EXPECT_EQ(Broken(), 3);
    for (int i = 0; i < 3; ++i) {
        breaker->set_enabled(false);
        breaker->set_enabled(true);
    }
    RunFor(3.0, 0.05);
    EXPECT_EQ(Broken(), 6);
    breaker->set_enabled(false);
    RunFor(3.0, 0.05);
    EXPECT_EQ(Broken(), 6);
    // A second breaker on the same timer shares it.
    Placed<AutoBlockBreakHelper>("Twin", setUp);
    // Its callback stays on the timer, so a twin that starts the shared timer runs both.
    RunFor(1.0, 0.05);
    EXPECT_EQ(Broken() % 2, 0);
    EXPECT_GT(Broken(), 6);
}

TEST_F(BreakComponentsTest, AnInstantBreakerMakesEveryTapBreakWhileItIsEnabled) {
    RunFor(0.1);
    auto* instant = Placed<InstantBlockBreakHelper>("Instant", [](auto& c) { c.pickaxeEnumToUse = Pickaxe::Fire; });
    BlockRef block = Front();
    GameData::touchPick();
    EXPECT_EQ(Broken(), 1);
    instant->set_enabled(false);
    RunFor(0.1);
    block = Front();
    GameData::touchPick();
    EXPECT_EQ(Broken(), 1);
    EXPECT_LT(block->BlockCurrentHealth, block->BlockBaseHealth);
}

TEST_F(BreakComponentsTest, AnExplosionBreaksItsBlocksApartThenListsEverythingBrokenMeanwhile) {
    SetTable(Biomes::Plain, {{BlockIndex::Dirt, 1}});
    RunFor(0.1);
    engine::GameObject* go = engine::GameObject::Create("Explosion");
    auto* explosion = go->AddComponent<ExplodeBlocks>();
    explosion->DelayExplodeSeconds = 1.0f;
    explosion->BlocksToBreak = 5;
    Frames(1);  // it starts
    RunFor(0.95);
    EXPECT_EQ(Broken(), 0);
    RunFor(0.1);
    EXPECT_EQ(Broken(), 1);
    // A tap that breaks a block during the run counts too, and the field's breaks are passive.
    StatController::UpdatePlayerStat(Stat::ActiveDamage, Pickaxe::Fire, std::numeric_limits<float>::infinity());
    GameData::touchPick();
    EXPECT_EQ(Broken(), 2);
    RunFor(0.4);
    EXPECT_EQ(Broken(), 6);
    EXPECT_TRUE(Lines().empty());  // until 0.1 s after the fifth
    RunFor(0.1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Dirt +6"});
}

TEST_F(BreakComponentsTest, TheHelpersStartMultiBreaksWithTheirSettings) {
    SetTable(Biomes::Plain, {{BlockIndex::Dirt, 1}});
    auto* helper = engine::GameObject::Create("Helper")->AddComponent<BlockBreakHelper>();
    helper->ShouldOptimize = true;
    helper->BreakBlocks(50);
    EXPECT_EQ(Held(BlockIndex::Dirt), 51);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Dirt +50"});

    // One by one under the object's name, with the kill feed.
    auto* blast = engine::GameObject::Create("Blast")->AddComponent<BlockExplosionHelper>();
    blast->ExplodeBlocks(3);
    RunFor(0.2);
    EXPECT_EQ(Held(BlockIndex::Dirt), 54);
    EXPECT_TRUE(field->m_blocksBroken.contains("Blast"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Dirt +50", "Dirt +3"}));
}
