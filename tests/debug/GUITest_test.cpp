// The developer's test menu on the manual clock: it starts off and hidden, a right click brings
// it back, the main menu's buttons stand in their slots, a menu change drops the pressed button's
// label for that pass, the reset button is greyed while a reset runs, the layout follows the
// screen's shape, the space key's screenshot ends with the menu shown, and the picks commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/DebugCommands.h"
#include "debug/GUITest.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Render.h"
#include "core/GameModule.h"
#include "progression/RecordsController.h"
#include "fx/FadeGUI.h"
#include "save/SaveSystem.h"
#include "state/GameDataPicks.h"
#include "support/EngineTest.h"
#include "ui/GUIextensions.h"

namespace {

class GUITestTest : public tw::test::EngineTest {
protected:
    // The commands are registered before one is run by name. Run returns a value only on failure,
    // so a false result means that the menu was switched on; the frame after it gives the menu its
    // first drawing.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        GameModules::RegisterDebugCommands();
        menu = GUITest::Create();
        ASSERT_FALSE(menu->gameObject()->activeSelf()) << "it turns itself off when created";
        ASSERT_FALSE(DebugCommands::Run("testmenu", {}));
        Frames(1);
        ASSERT_TRUE(menu->gameObject()->activeSelf());
    }
    // Collects the texts of the last drawn frame in drawing order. It shows the state as of that
    // frame, so a change must be followed by a frame before it can be seen here.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& c : engine::Graphics::LastFrame().Commands())
            if (c.kind == engine::DrawCommand::Kind::Text) texts.push_back(c.text.str());
        return texts;
    }
    static bool Shows(const std::string& text) {
        for (const std::string& t : Texts())
            if (t == text) return true;
        return false;
    }
    // Press and release happen in separate frames, each opened with BeginFrame so that the earlier
    // frame's input is not taken for new. Button 1 is the right one.
    void RightClick() {
        engine::Input::BeginFrame();
        engine::Input::PointerDown(10, 10, 1);
        Frames(1);
        engine::Input::BeginFrame();
        engine::Input::PointerUp(10, 10, 1);
        Frames(1);
    }
    // Taps the middle of a slot's rectangle, so the test follows the layout instead of fixed
    // coordinates. The slot must lie between 0 and kSlots - 1, and what it does depends on the
    // menu shown at the time.
    void Press(int slot) {
        const engine::Rect r = menu->buttonLocations[static_cast<size_t>(slot)];
        TapGui(r.x + r.width / 2, r.y + r.height / 2);
    }
    GUITest* menu = nullptr;
};

TEST_F(GUITestTest, HiddenUntilBroughtBackThenTheMainMenuStandsInItsSlots) {
    EXPECT_TRUE(Shows("Right Click to bring back Test Menu"));
    EXPECT_FALSE(Shows("RandData"));
    RightClick();
    Frames(1);
    for (const char* label : {"RandData", "ABILITY", "PICKS", "SKILLS", "ResetGame", "BOSS", "More", "Hide Test"})
        EXPECT_TRUE(Shows(label)) << label;
    EXPECT_FALSE(Shows("Log Panel")) << "slots 26 to 35 stay empty; the log panel has its own command";
    const engine::Rect first = menu->buttonLocations[0], second = menu->buttonLocations[9];
    // The gap is a hundredth of the screen's height: 9.6 on a screen 960 high, used sideways as
    // well.
    EXPECT_FLOAT_EQ(first.x, 0.01f * 960) << "a gap from the left edge";
    EXPECT_FLOAT_EQ(second.x, first.x + first.width + 0.01f * 960) << "slot 9 starts the second column";
    // The last slot is placed from the bottom edge of the area: 768 less a button height of 52.8
    // and a gap of 9.6 gives 705.6.
    EXPECT_FLOAT_EQ(menu->buttonLocations[GUITest::kSlots - 1].y, 0.8f * 960 - 0.055f * 960 - 0.01f * 960);

    Press(GUITest::kSlots - 1);  // "Hide Test"
    Frames(1);
    EXPECT_FALSE(Shows("RandData"));
}

TEST_F(GUITestTest, AMenuChangeStartsWithFreshStylesAndTheResetIsGreyedWhileOneRuns) {
    RightClick();
    Press(2);  // "PICKS"
    EXPECT_TRUE(Shows("Full Gear"));
    EXPECT_TRUE(Shows("Back"));
    EXPECT_FALSE(Shows("RandData"));
    // The last slot is "Back" in this menu and "Hide Test" in the main one.
    Press(GUITest::kSlots - 1);
    EXPECT_TRUE(Shows("RandData")) << "back to the main menu";

    SaveSystem::Init();
    FadeGUI::CreateOverlay();  // the reset runs behind the curtain, as in the game
    int resets = 0;
    SaveSystem::ResetGameEvent += engine::Delegate<void()>::Anonymous([&resets] { ++resets; });
    // Set by hand to put the button in its greyed state without having to run a reset.
    GUITest::resetGameEnabled = false;
    Press(9);
    EXPECT_EQ(resets, 0) << "greyed: it cannot be pressed";
    // And it looks it: its label at half the opacity of the buttons around it.
    auto labelAlpha = [](const std::string& label) {
        for (const auto& c : engine::Graphics::LastFrame().Commands())
            if (c.kind == engine::DrawCommand::Kind::Text && c.text == label) return c.color.a;
        // No drawn label has a negative opacity, so a missing label fails the comparison instead
        // of passing as transparent.
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(labelAlpha("ResetGame"), 0.5f);
    EXPECT_FLOAT_EQ(labelAlpha("SKILLS"), 1.0f);
    EXPECT_FLOAT_EQ(labelAlpha("SAVE"), 1.0f) << "the buttons after it are drawn enabled";
    GUITest::resetGameEnabled = true;
    // The first press must block the second by itself, before the reset has finished. The frames
    // after it give the curtain and the reset time to run, and only then is the count read.
    Press(9);
    Press(9);
    Frames(5);
    EXPECT_EQ(resets, 1) << "pressed twice quickly: one reset";
}

TEST_F(GUITestTest, TheLayoutFollowsTheScreensShape) {
    const engine::Rect portrait = menu->buttonLocations[0];
    engine::Screen::SetSize(960, 540);
    // The flag and the event are set off by hand. The layout is worked out again inside the event,
    // so the slots can be read straight afterwards with no frame drawn.
    GUIextensions::IsLandscape = true;
    GUIextensions::ScreenRescaled.Invoke();
    const engine::Rect landscape = menu->buttonLocations[0];
    // The panel takes 0.4 of the width, 384, and the gap is now a hundredth of the new height,
    // 5.4, so the first slot starts at 389.4.
    EXPECT_FLOAT_EQ(landscape.x, 0.4f * 960 + 0.01f * 540) << "right of the panel";
    // The buttons share what the panel leaves: 0.23 of 576 is 132.48.
    EXPECT_FLOAT_EQ(landscape.width, 0.23f * (960 - 0.4f * 960));
    EXPECT_NE(landscape.x, portrait.x);
    EXPECT_FLOAT_EQ(menu->buttonLocations[GUITest::kSlots - 1].y, 0.85f * 540);
}

TEST_F(GUITestTest, TheSpaceKeysScreenshotEndsWithTheMenuAndTheRateShown) {
    // Starts with the rate shown, so that its hiding can be seen. The buttons are already hidden,
    // as no right click came before.
    menu->hidefps = false;
    engine::Input::BeginFrame();
    engine::Input::KeyDown(engine::KeyCode::Space);
    Frames(1);
    // Both are hidden in the frame of the key press, which keeps them out of the picture.
    EXPECT_TRUE(menu->hidebuttons);
    EXPECT_TRUE(menu->hidefps);
    engine::Input::BeginFrame();
    engine::Input::KeyUp(engine::KeyCode::Space);
    Frames(3);
    EXPECT_FALSE(menu->hidebuttons) << "shown afterwards, even though it was hidden before";
    EXPECT_FALSE(menu->hidefps);
}

TEST_F(GUITestTest, ThePicksCommandsHalveZeroAndNeverEarnFromNothing) {
    GameData::currentPicks = 800;
    RightClick();
    Press(2);
    // Read before any of the commands, so the last check covers all three: halving and zeroing
    // must leave the lifetime record alone too.
    const double lifetime = RecordsController::GetDoubleRecord(Record::LifetimePicks);
    // These slot numbers belong to the picks menu opened above. The balance goes from 800 to 400,
    // then to 0, and half of 0 adds 0.
    Press(6);  // "-50%"
    EXPECT_DOUBLE_EQ(GameData::currentPicks, 400);
    Press(7);  // "Zero"
    EXPECT_DOUBLE_EQ(GameData::currentPicks, 0);
    Press(5);  // "+50%"
    EXPECT_DOUBLE_EQ(GameData::currentPicks, 0) << "half of nothing earns nothing";
    EXPECT_DOUBLE_EQ(RecordsController::GetDoubleRecord(Record::LifetimePicks), lifetime);
}

} // namespace
