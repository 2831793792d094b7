// The legacy frame: its layout in portrait and landscape, sideways swipes over the middle band
// handed to the top screen, the busy map, the glow pulse and the non-production notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ScreenFixture.h"
#include "core/StandInCalls.h"
#include "engine/Gui.h"
#include "engine/PlayerPrefs.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "ui/GUIUtil.h"
#include "ui/GUI_pointsHUD.h"
#include "ui/PopupViewController.h"
#include "ui/mainGUI.h"
#include "support/TestScreens.h"

using namespace engine;

namespace {

using tw::test::SwipeScreen;

// Puts a swipe-recording screen on top and a legacy frame with its points display beside it. The
// desired size is set before the components are added, and one frame runs so that they have
// started when a test begins.
class MainGUITest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        tw::test::RegisterSwipeScreen();
        manager->Show("Swiper");
        GUIextensions::desiredWidth = 540;
        GUIextensions::desiredHeight = 960;
        gui = GameObject::Create("GUI");
        frame = gui->AddComponent<mainGUI>();
        points = gui->AddComponent<GUI_pointsHUD>();
        Frames(1);
    }
    // A reference into the component of the front screen, so a test can clear the list between
    // drags. It finds the recorder as long as no other screen is shown above it.
    std::vector<int>& Swipes() { return manager->GetScreenComponent<SwipeScreen>()->swipes; }

    // A drag in input coordinates (origin bottom-left): pressed at `from`, through `via`, released
    // at `to`, each step one frame of `step` seconds.
    void Drag(Vector2 from, std::vector<Vector2> via, Vector2 to, double step) {
        // BeginFrame comes before each pointer event, and the event before the frame that is to
        // see it. From press to release pass one step plus one for each point in `via`: 0.25 s
        // without any and 0.5 s with one, at a quarter-second step.
        Input::BeginFrame();
        Input::PointerDown(from.x, from.y);
        Frames(1, step);
        for (Vector2 p : via) {
            Input::BeginFrame();
            Input::PointerMove(p.x, p.y);
            Frames(1, step);
        }
        Input::BeginFrame();
        Input::PointerUp(to.x, to.y);
        Frames(1, step);
        Input::BeginFrame();
        Frames(1);
    }

    GameObject* gui = nullptr;
    mainGUI* frame = nullptr;
    GUI_pointsHUD* points = nullptr;
};

TEST_F(MainGUITest, TheLayoutFollowsTheScreenInPortraitAndLandscape) {
    struct Case {
        const char* name;
        int width, height, desiredWidth;
        bool landscape;
        Rect area, upper, middle, touch, swipe, nonProd, button, icon;
        float baseFontSize;
    };
    // The rectangles are fractions of the screen or of the area. In portrait the upper part is
    // 0.15 * 960 = 144 high and the middle takes 0.725 * 960 = 696. In landscape the area is 0.4 *
    // 996 = 398.4 wide, and the notice is placed within the tap rectangle: 398.4 + 0.2 * 597.6 =
    // 517.92. The icon is a square of the button's height centred in it: 36 + (108 - 96) / 2 = 42.
    const Case cases[] = {
        {"portrait 540 x 960", 540, 960, 540, false,
         {0, 0, 540, 960}, {0, 0, 540, 144}, {0, 144, 540, 696}, {0, 144, 540, 696}, {0, 172.8f, 540, 648},
         {108, 153.6f, 324, 288}, {36, 852, 108, 96}, {42, 852, 96, 96}, 28},
        // The legacy area is the left 40 %; taps land right of it.
        {"landscape 996 x 560", 996, 560, 996, true,
         {0, 0, 398.4f, 560}, {0, 0, 398.4f, 84}, {0, 84, 398.4f, 406}, {398.4f, 0, 597.6f, 560},
         {0, 100.8f, 398.4f, 378}, {517.92f, 89.6f, 358.56f, 56}, {26.56f, 497, 79.68f, 56},
         {38.4f, 497, 56, 56}, 16},
    };
    // Compares with a tolerance because products such as 0.18 * 960 = 172.8 have no exact float
    // value.
    auto near = [](Rect a, Rect b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.width - b.width) < 0.01f &&
               std::abs(a.height - b.height) < 0.01f;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Size, orientation and desired size are all in place before the rescale event, which
        // makes the layout recompute from them.
        Screen::SetSize(c.width, c.height);
        GUIextensions::IsLandscape = c.landscape;
        GUIextensions::desiredWidth = c.desiredWidth;
        GUIextensions::desiredHeight = c.height;
        GUIextensions::ScreenRescaled.Invoke();
        EXPECT_TRUE(near(mainGUI::MainGUIArea, c.area));
        EXPECT_TRUE(near(mainGUI::UpperThirdLocation, c.upper));
        EXPECT_TRUE(near(mainGUI::MiddleThirdLocation, c.middle));
        EXPECT_TRUE(near(mainGUI::TouchClickLocation, c.touch));
        EXPECT_TRUE(near(frame->MenuSwipeRect, c.swipe));
        EXPECT_TRUE(near(frame->nonProdRect, c.nonProd));
        EXPECT_TRUE(near(frame->baseButton1Loc, c.button));
        EXPECT_TRUE(near(frame->baseButton1_imgLoc, c.icon));
        EXPECT_FLOAT_EQ(frame->vertSwipeZone, 0.15f * static_cast<float>(c.height));
        EXPECT_FLOAT_EQ(frame->swipeMinDistance, 0.1f * static_cast<float>(c.width));
        // The size is cut to a whole number, not rounded: 960 / 1137 * 26 = 21.95 gives 21, and
        // 560 gives 12.8 and so 12.
        EXPECT_EQ(frame->NonProdPFStyle.fontSize, std::trunc(static_cast<float>(c.height) / 1137.0f * 26.0f));
        // The floating numbers spawn inside the tap rectangle, and the legacy text follows the area.
        EXPECT_NEAR(points->SPAWN_RANGE_X_MIN, c.touch.x + 0.1f * c.touch.width, 0.01f);
        // A tenth of the tap width stays free at either side: 54 to 486 in portrait, 458.16 to
        // 936.24 in landscape.
        EXPECT_NEAR(points->SPAWN_RANGE_X_MAX, c.touch.xMax() - 0.1f * c.touch.width, 0.01f);
        EXPECT_EQ(GUIUtil::baseTextStyle.fontSize, c.baseFontSize);
    }
    // The flag is static and outlives the fixture, so it is put back for the tests that follow.
    GUIextensions::IsLandscape = false;
}

TEST_F(MainGUITest, SidewaysSwipesOverTheBandReachTheTopScreen) {
    // Game time from a round number in frames of a quarter second keeps the sums exact.
    Time::timeAsDouble = 16.0;
    // A tenth of the width, 54 for 540. Both limits are exclusive: a drag of exactly 54 is no
    // swipe while 54.01 is, and one that lasts exactly 0.5 s is already too long.
    const float d = frame->swipeMinDistance;
    struct Case {
        const char* name;
        Vector2 from;
        std::vector<Vector2> via;  // a quarter second at each
        Vector2 to;
        std::vector<int> swipes;
    };
    const Case cases[] = {
        {"finger to the left: the next tab", {400, 480}, {}, {200, 480}, {1}},
        {"finger to the right: the one before", {100, 480}, {}, {300, 500}, {-1}},
        {"exactly the least distance", {100, 480}, {}, {100 + d, 480}, {}},
        {"a hair past it", {100, 480}, {}, {100 + d + 0.01f, 480}, {-1}},
        {"exactly the longest time", {400, 480}, {{300, 480}}, {200, 480}, {}},
        {"ends outside the band", {400, 200}, {}, {200, 150}, {}},
        {"drifts too far up and comes back", {400, 480}, {{380, 700}}, {200, 480}, {}},
        {"a vertical drag", {200, 300}, {}, {220, 700}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one screen component, so swipes of the case before would otherwise still
        // be listed.
        Swipes().clear();
        Drag(c.from, c.via, c.to, 0.25);
        EXPECT_EQ(Swipes(), c.swipes);
    }

    // While a legacy popup is shown no swipe passes.
    GameObject* queue = GameObject::Create("GUI_popup");
    auto* popups = queue->AddComponent<PopupViewController>();
    // Runs after the popup object exists, since it is what fills the static reference checked
    // next. Without that reference the frame would have no popup to hold the swipe back for.
    ResourceManager::FindGUI();
    ASSERT_EQ(ResourceManager::PopupViewController.get(), popups);
    popups->ShowPopup(std::make_shared<PopupView>(), false);
    Swipes().clear();
    Drag({400, 480}, {}, {200, 480}, 0.25);
    EXPECT_TRUE(Swipes().empty());
    popups->ClearCurrentPopup();
    // The frame lets the clearing finish before the popup is asked for and the same drag is tried
    // again.
    Frames(1);
    EXPECT_FALSE(popups->PopupActive());
    // Repeating the identical drag shows that the popup alone held back the first one.
    Drag({400, 480}, {}, {200, 480}, 0.25);
    EXPECT_EQ(Swipes(), std::vector<int>{1});
}

// The flags are kept in a static map with a separate boolean shortcut beside it. The two can
// disagree: clearing the map leaves the shortcut alone, whereas toggling flags updates it.
TEST_F(MainGUITest, BusyFlagsHoldTheLegacyGUIUntilCleared) {
    EXPECT_TRUE(mainGUI::IsGUIinteractable());
    EXPECT_TRUE(mainGUI::IsGUIStateClean());
    struct Case {
        mainGUI::GUIState flag;
    };
    for (const Case& c : {Case{mainGUI::GUIState::IdleReward}, Case{mainGUI::GUIState::PickaxeAndChest}}) {
        SCOPED_TRACE(std::string(EnumName(c.flag)));
        mainGUI::ToggleGUIState(c.flag, true);
        EXPECT_TRUE(mainGUI::GetGUIState(c.flag));
        EXPECT_FALSE(mainGUI::GUIStateMapShortcut);
        EXPECT_FALSE(mainGUI::IsGUIinteractable());
        mainGUI::ClearGUIState();
        // The shortcut stays false, yet a clean map is interactable.
        EXPECT_FALSE(mainGUI::GUIStateMapShortcut);
        EXPECT_TRUE(mainGUI::IsGUIinteractable());
    }
    // Turning the last flag off by hand puts the shortcut back.
    mainGUI::ToggleGUIState(mainGUI::GUIState::BossEvent, true);
    mainGUI::ToggleGUIState(mainGUI::GUIState::PopupViews, true);
    // One of two flags goes off, and the other still holds the shortcut at false; it turns true
    // when PopupViews goes off as well.
    mainGUI::ToggleGUIState(mainGUI::GUIState::BossEvent, false);
    EXPECT_FALSE(mainGUI::GUIStateMapShortcut);
    mainGUI::ToggleGUIState(mainGUI::GUIState::PopupViews, false);
    EXPECT_TRUE(mainGUI::GUIStateMapShortcut);

    // The map is the game's, not the scene's: a new frame finds it as it was.
    mainGUI::ToggleGUIState(mainGUI::GUIState::IdleReward, true);
    // From here on `gui`, `frame` and `points` refer to destroyed objects and must not be used.
    // The frame that follows completes the removal before a new GUI object is created.
    Object::Destroy(gui);
    Frames(1);
    GameObject::Create("GUI")->AddComponent<mainGUI>();
    Frames(1);
    EXPECT_TRUE(mainGUI::GetGUIState(mainGUI::GUIState::IdleReward));
}

TEST_F(MainGUITest, TheGlowRisesToHalfInOneAndAHalfSecondsAndFallsBack) {
    // A step of 1/64 is exact in binary, so the frame times add up without rounding. The glow
    // moves 0.5 / 1.5 / 64, about 0.005, in a frame, which is the tolerance for both extremes.
    const float step = 1.0f / 64, perFrame = 0.5f / 1.5f * step;
    std::vector<float> glow;
    for (int i = 0; i < 224; ++i) {  // three and a half seconds
        Frames(1, step);
        glow.push_back(frame->GlowAlphaLerp);
    }
    const auto peak = std::max_element(glow.begin(), glow.end());
    // Searched from the peak onward, because the glow also starts close to zero and the minimum of
    // the whole list could be its first entry.
    const auto trough = std::min_element(peak, glow.end());
    EXPECT_NEAR(*peak, 0.5f, perFrame);
    // Entry i is taken after i + 1 frames, hence the + 1: a peak at index 95 is 96 / 64 = 1.5 s.
    // Two frames of slack are allowed.
    EXPECT_NEAR(static_cast<float>(peak - glow.begin() + 1) * step, 1.5f, 2 * step);
    EXPECT_NEAR(*trough, 0.0f, perFrame);
    EXPECT_NEAR(static_cast<float>(trough - glow.begin() + 1) * step, 3.0f, 2 * step);
    // The end of a range is exclusive, so `peak + 1` takes the peak itself into the check.
    EXPECT_TRUE(std::is_sorted(glow.begin(), peak + 1));                          // up
    EXPECT_TRUE(std::is_sorted(peak, trough + 1, std::greater<float>()));         // down
    EXPECT_TRUE(std::is_sorted(trough, glow.end()));                              // and up again
    // The last half second rises by about 0.5 / 1.5 * 0.5 = 0.17, so 0.1 is passed with room to
    // spare.
    EXPECT_GT(glow.back(), 0.1f);
}

TEST_F(MainGUITest, TheNonProductionNoticeShowsAnyTitleButTheProductionOne) {
    struct Case {
        const char* name;
        const char* title;       // the setting "BackendTitleId"; null: not set
        const char* production;  // the setting "BackendProductionTitleId"; null: not set
        const char* notice;      // null: none drawn
    };
    const Case cases[] = {
        {"a default build", nullptr, nullptr, nullptr},
        {"another title", "DEV7", nullptr, "Not Production Playfab!\nUsing TitleID: DEV7"},
        {"no title at all", "", nullptr, "Not Production Playfab!\nUsing TitleID: null"},
        {"a build for another production title", "LIVE2", "LIVE2", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings persist between cases, and a null in the table means that the key is not
        // written at all, so each round starts from none.
        PlayerPrefs::DeleteAll();
        if (c.title) PlayerPrefs::SetString("BackendTitleId", c.title);
        if (c.production) PlayerPrefs::SetString(mainGUI::kProductionTitleSetting, c.production);
        // The settings are written before the rescale and the frame, so that what is drawn belongs
        // to this case.
        frame->WindowScaled();
        Frames(1);
        const DrawCommand* drawn = nullptr;
        // `rfind` from position 0 can match only at the very start, which makes it a prefix test.
        // The pointer refers to a command of the last frame, so it is read before another frame
        // runs.
        for (const auto& cmd : Graphics::LastFrame().Commands())
            if (cmd.kind == DrawCommand::Kind::Text && cmd.text.rfind("Not Production", 0) == 0) drawn = &cmd;
        // Passes when both are absent or both present. After it a drawn notice implies a non-null
        // `c.notice`, which the text comparison needs.
        ASSERT_EQ(drawn != nullptr, c.notice != nullptr);
        if (!drawn) continue;
        EXPECT_EQ(drawn->text, c.notice);
        // The notice may overflow its rectangle: on its lines, centred on it.
        EXPECT_FALSE(drawn->clip);
        EXPECT_FLOAT_EQ(drawn->rect.center().x, frame->nonProdRect.center().x);
        EXPECT_EQ(drawn->rect.y, frame->nonProdRect.y);
        EXPECT_GE(drawn->rect.width, frame->nonProdRect.width);
    }
}

} // namespace
