// The developer's test menu in the window: turned on by its debug command over the booted game,
// brought up by a right click, and its picks menu used by clicks.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "core/GameModule.h"
#include "debug/DebugCommands.h"
#include "debug/GUITest.h"
#include "mining/BlockLevelManager.h"
#include "mining/BootedGame.h"
#include "state/GameData.h"

namespace {

class TestMenuWindowTest : public tw::test::WindowTest {};

TEST_F(TestMenuWindowTest, ARightClickBringsItUpAndItsPicksMenuZeroesTheBalance) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    GameModules::RegisterDebugCommands();
    ASSERT_FALSE(DebugCommands::RunInMainScene("testmenu", {}));
    Step(2);
    GUITest* menu = GUITest::Instance.get();
    ASSERT_NE(menu, nullptr);
    Shot("test-menu-hidden.png");
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e = tw::test::MouseButtonEvent(type, 20, 20);
        e.button.button = SDL_BUTTON_RIGHT;
        SDL_PushEvent(&e);
        Step(1);
    }
    Step(2);
    ASSERT_FALSE(menu->hidebuttons);
    Shot("test-menu.png");
    auto click = [&](int slot) {
        const engine::Rect r = menu->buttonLocations[static_cast<size_t>(slot)];
        ClickAt(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
    };
    GameData::currentPicks = 1234;
    click(2);  // "PICKS"
    Shot("test-menu-picks.png");
    click(7);  // "Zero"
    EXPECT_DOUBLE_EQ(GameData::currentPicks, 0);

    click(GUITest::kSlots - 1);  // back to the main menu
    int breaks = 0;
    BlockLevelManager::Instance->OnBlockBreak.Add(
        engine::Delegate<void(BlockIndex)>::Keyed(this, 1, [&breaks](BlockIndex) { ++breaks; }));
    click(19);  // "BreakCycle": a break now and every tenth of a second
    Seconds(1.0);
    click(19);
    const int during = breaks;
    EXPECT_GE(during, 9);
    EXPECT_LE(during, 13);
    Seconds(1.0);
    EXPECT_LE(breaks - during, 1) << "the loop notices the switch-off at its next step";
}

} // namespace
