// The block roulette: it spins over the biome blocks for about three seconds after a second's
// delay, stops on the chosen block whatever it is, completes once after its fade, and lets taps on
// its background mine the block behind it.
#include <gtest/gtest.h>

#include "mining/BlockData.h"
#include "mining/MainSceneMiningTest.h"
#include "mining/UIBlockRoullettePopup.h"
#include "state/GameDataPicks.h"
#include "ui/UIScreenManager.h"

namespace {

class BlockRouletteTest : public tw::test::MainSceneMiningTest {
protected:
    UIBlockRoullettePopup* Open(BlockIndex block) {
        UIScreenManager::Instance->Show(ScreenNames::UIBlockRoulette);
        auto* popup = UIScreenManager::Instance->GetScreenComponent<UIBlockRoullettePopup>();
        if (popup) popup->SetBlock(block);
        return popup;
    }
    static std::string IconOf(BlockIndex block) { return BlockLevelManager::BlockDataDict().at(block)->Icon; }
};

TEST_F(BlockRouletteTest, StopsOnTheChosenBlockAndCompletesOnceAfterItsFade) {
    // Runic stands in no biome table, so no random change can show it before the end.
    UIBlockRoullettePopup* popup = Open(BlockIndex::Runic);
    ASSERT_NE(popup, nullptr);
    int completed = 0;
    popup->OnPopupComplete.Add(engine::Delegate<void()>::Anonymous([&] { ++completed; }));
    const std::string finalIcon = IconOf(BlockIndex::Runic);
    ASSERT_FALSE(finalIcon.empty());

    RunFor(0.95);
    EXPECT_TRUE(popup->rouletteImage->sprite.empty()) << "nothing spins during the first second";
    RunFor(0.2);
    EXPECT_FALSE(popup->rouletteImage->sprite.empty());
    EXPECT_NE(popup->rouletteImage->sprite, finalIcon);

    double shownAt = -1;
    for (int frame = 0; frame < 60 * 8 && shownAt < 0; ++frame) {
        Frames(1);
        if (popup->rouletteImage->sprite == finalIcon) shownAt = 1.15 + frame / 60.0;
    }
    // 1 s of delay, 3 s of spinning, then the wait of the first change made at 3 s or later
    // (the slowest, a second).
    EXPECT_GE(shownAt, 4.95);
    EXPECT_LE(shownAt, 6.1);

    RunFor(1.4);
    EXPECT_EQ(completed, 0) << "the fade ends 1.5 s after the final block shows";
    EXPECT_EQ(popup->rouletteImage->sprite, finalIcon);
    RunFor(0.3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(UIScreenManager::Instance->LoadedScreen(ScreenNames::UIBlockRoulette), nullptr) << "removed";
    RunFor(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(BlockRouletteTest, ARestartLeavesOneSpinAndOneCompletion) {
    UIBlockRoullettePopup* popup = Open(BlockIndex::Stone);
    ASSERT_NE(popup, nullptr);
    int completed = 0;
    popup->OnPopupComplete.Add(engine::Delegate<void()>::Anonymous([&] { ++completed; }));
    RunFor(2);
    popup->StartRoulette();
    RunFor(12);
    EXPECT_EQ(completed, 1);
}

TEST_F(BlockRouletteTest, TapsOnTheBackgroundMineWhileItSpins) {
    ASSERT_NE(Open(BlockIndex::Stone), nullptr);
    int taps = 0;
    GameData::TouchPickEvent.Add(engine::Delegate<void(double, const std::string&, bool, double)>::Anonymous(
        [&](double, const std::string&, bool, double) { ++taps; }));
    RunFor(1.5);
    for (int i = 0; i < 3; ++i) {
        Tap(100, 500);  // beside the icon, on the see-through background
        Frames(6);
    }
    EXPECT_EQ(taps, 3);
}

} // namespace
