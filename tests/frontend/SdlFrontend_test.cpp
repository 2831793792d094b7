/*
 * Drives a real SDL window, opened hidden at 540 by 960, and checks what it draws and what it
 * passes on to the engine. The drawing tests fill a DrawList, render it, save a screenshot into
 * the test's data folder and read the PNG back with stb_image to compare single pixels. The input
 * tests push SDL events onto SDL's queue and then call PumpEvents, which updates the shared state
 * of engine::Application and engine::Input that they read. Pushing alone changes nothing there, so
 * a pump has to come before each check. The test of refused display drivers needs no window and
 * runs without the fixture.
 */
#include "frontend/SdlFrontend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Texture.h"
#include "frontend/PlaceholderArt.h"
#include "WindowTest.h"
#include "support/EngineTest.h"

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::Rect;
using frontend::SdlFrontend;

namespace {

// Owns the decoded pixels. stb_image allocated them, so its own stbi_image_free has to release
// them, and the unique_ptr lets an image be moved but not copied. Pointers from At stay valid only
// while the image lives.
struct PngImage {
    int w = 0, h = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
    // Four bytes to a pixel, rows from the top: in a picture 540 wide, (10, 10) starts at byte (10
    // * 540 + 10) * 4 = 21640. There is no bounds check, and data must not be null.
    const unsigned char* At(int x, int y) const { return data.get() + (static_cast<size_t>(y) * w + x) * 4; }
};

// A file that cannot be read or decoded leaves data null, so callers assert on data before they
// look at a pixel.
PngImage ReadPng(const std::string& path) {
    PngImage img;
    int channels = 0;
    // The last argument makes stb_image deliver four channels whatever the file holds, which the
    // stride in At relies on; channels receives the file's own count and is not used.
    img.data.reset(stbi_load(path.c_str(), &img.w, &img.h, &channels, 4));
    return img;
}

// Allows each channel to be off by 2 for rounding in blending: for an expected 255, 253 passes and
// 252 does not. Alpha is not compared.
bool PixelIs(const PngImage& img, int x, int y, int r, int g, int b) {
    const unsigned char* p = img.At(x, y);
    return std::abs(p[0] - r) <= 2 && std::abs(p[1] - g) <= 2 && std::abs(p[2] - b) <= 2;
}

// Pixels in the region that are bright on every channel (white text on a dark ground).
int BrightPixels(const PngImage& img, int x0, int y0, int x1, int y1) {
    // The region is half open, x1 and y1 excluded: 300 to 520 by 400 to 460 looks at 220 * 60 =
    // 13200 pixels.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // All three channels must pass, so pure red or yellow never counts as text.
            const unsigned char* p = img.At(x, y);
            if (p[0] > 160 && p[1] > 160 && p[2] > 160) ++n;
        }
    return n;
}

// Gives each test its own open window. The base fixture is set up before the window opens and torn
// down after it closes, so the window lives entirely inside the base's environment.
class SdlFrontendTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test's body, but TearDown still runs, so
        // Close is also called when Open has failed.
        ASSERT_TRUE(window.Open(540, 960, true)) << window.LastError();
    }
    void TearDown() override {
        window.Close();
        EngineTest::TearDown();
    }

    // SDL_PushEvent returns 1 when the event is queued, 0 when it is filtered out and a negative
    // number on error. SDL copies the event, so a caller may change its struct and push it again.
    // A failed assert leaves only this helper, not the calling test.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void PushWindowEvent(Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        Push(e);
    }
    void PushMouse(Uint32 type, int x, int y) { Push(tw::test::MouseButtonEvent(type, x, y)); }

    SdlFrontend window;
};

} // namespace

TEST_F(SdlFrontendTest, ScreenshotShowsRectsTextAndSprites) {
    EXPECT_EQ(engine::Screen::width, 540);
    EXPECT_EQ(engine::Screen::height, 960);
    ASSERT_FALSE(SdlFrontend::FontPath().empty()) << "DejaVu Sans not found";

    DrawList list;
    // Draw lists count y from the top of the screen: this bar covers rows 0 to 99, which the
    // checks at (10, 10) and (530, 90) confirm.
    list.FillRect({0, 0, 540, 100}, Color(1, 0, 0));
    list.FillRect({100, 200, 200, 100}, Color(0, 0, 1, 0.5f));  // half over the dark ground
    // The box spans x from 20 to 520. Right alignment should leave its left part empty, and the
    // two BrightPixels checks below count in each part.
    list.Text({20, 400, 500, 60}, "Tunnelwight", 40, Color::White(), engine::TextAlign::MiddleRight);
    list.Sprite({20, 600, 120, 120}, "Model/Pickaxes/WoodPickaxe", Color::White());
    // Clipped to the left half: the right half stays the ground colour.
    DrawCommand clipped;
    clipped.kind = DrawCommand::Kind::FillRect;
    clipped.rect = {300, 600, 200, 100};
    clipped.color = Color(0, 1, 0);
    clipped.clip = true;
    // The rectangle runs from x 300 to 500 and the clip ends at 400, so (350, 650) must be green
    // and (450, 650) untouched.
    clipped.clipRect = {300, 600, 100, 100};
    list.Add(clipped);
    window.Render(list);

    std::string path = dataDir + "/shot.png";
    ASSERT_TRUE(window.WriteScreenshot(path));
    PngImage img = ReadPng(path);
    ASSERT_TRUE(img.data) << stbi_failure_reason();
    ASSERT_EQ(img.w, 540);
    ASSERT_EQ(img.h, 960);

    EXPECT_TRUE(PixelIs(img, 10, 10, 255, 0, 0));
    EXPECT_TRUE(PixelIs(img, 530, 90, 255, 0, 0));
    // Below the red bar and left of the blue rectangle nothing was drawn, so this pixel gives the
    // ground colour that later checks compare with, instead of a fixed value.
    const unsigned char* ground = img.At(5, 150);
    EXPECT_LT(ground[0], 40);
    // Half-transparent blue blends with the ground.
    const unsigned char* blend = img.At(200, 250);
    // At alpha 0.5 the result is the mean of both colours: over a ground with blue 20 it would be
    // (255 + 20) / 2 = 137, give or take 3.
    EXPECT_NEAR(blend[2], (255 + ground[2]) / 2, 3);
    EXPECT_LT(blend[0], 40);
    // Right-aligned text: glyphs near the right edge, none at the left.
    EXPECT_GT(BrightPixels(img, 300, 400, 520, 460), 100);
    EXPECT_EQ(BrightPixels(img, 20, 400, 150, 460), 0);
    // The sprite placeholder is its name's colour; its corners are cut round.
    engine::Color32 c = frontend::PlaceholderArt::ColorFor("Model/Pickaxes/WoodPickaxe");
    // Ten pixels in from the sprite's left edge and halfway down lies inside the shape; (20, 600)
    // in the next check is its very corner, where the ground must show.
    EXPECT_TRUE(PixelIs(img, 30, 660, c.r, c.g, c.b));
    EXPECT_TRUE(PixelIs(img, 20, 600, ground[0], ground[1], ground[2]));
    EXPECT_TRUE(PixelIs(img, 350, 650, 0, 255, 0));
    EXPECT_TRUE(PixelIs(img, 450, 650, ground[0], ground[1], ground[2]));
}

// A render target holds what is drawn into it at its own size: shown over the screen, each of its
// pixels is one hard square; what comes after it draws on the screen at full size.
TEST_F(SdlFrontendTest, ARenderTargetHoldsItsCommandsAtItsSizeAndShowsThemInHardPixels) {
    engine::RenderTexture small(54, 96);  // a tenth of the window
    // Point filtering takes the nearest pixel. Smooth filtering would mix neighbours when scaling
    // up tenfold and break the count of one-colour squares below.
    small.filterMode = engine::FilterMode::Point;
    const engine::RenderTexture never(54, 96);
    DrawList list;
    list.BeginTarget(small);
    // Commands for the target keep the screen's coordinates and are scaled down to its size: this
    // circle has its centre at (270, 400) and a radius of 200, which becomes 20 pixels in the
    // target.
    DrawCommand disc(DrawCommand::Kind::Pie, {70, 200, 400, 400}, Color(1, 1, 0));
    list.Add(disc);
    list.FillRect({0, 0, 540, 100}, Color(1, 0, 0));
    list.EndTarget();
    list.ShowTarget({0, 0, 540, 960}, never, Color::White());  // nothing drawn into it: nothing shown
    list.ShowTarget({0, 0, 540, 960}, small, Color::White());
    // Three pixels wide, less than one enlarged target pixel of ten, so it can only come out right
    // if drawing is back at the screen's own scale: 501 is green and 504 is not.
    list.FillRect({500, 900, 3, 3}, Color(0, 1, 0));
    window.Render(list);

    const std::string path = dataDir + "/target.png";
    ASSERT_TRUE(window.WriteScreenshot(path));
    PngImage img = ReadPng(path);
    ASSERT_TRUE(img.data) << stbi_failure_reason();
    EXPECT_TRUE(PixelIs(img, 5, 5, 255, 0, 0));
    EXPECT_TRUE(PixelIs(img, 270, 400, 255, 255, 0));
    // Every ten by ten square is one colour, the disc's rim too.
    int mixed = 0, yellow = 0;
    for (int by = 0; by < 96; ++by)
        for (int bx = 0; bx < 54; ++bx) {
            const unsigned char* first = img.At(bx * 10, by * 10);
            bool same = true;
            // Compares red, green and blue with the square's first pixel and stops at the first
            // difference. The corner from (500, 900) on is left out because the green mark was
            // drawn there after the target.
            for (int y = by * 10; y < by * 10 + 10 && same; ++y)
                for (int x = bx * 10; x < bx * 10 + 10 && same; ++x)
                    if (x < 500 || y < 900) same = std::memcmp(img.At(x, y), first, 3) == 0;
            mixed += same ? 0 : 1;
            // The limit on blue keeps white out and the one on green keeps the red bar out.
            yellow += first[0] > 200 && first[1] > 200 && first[2] < 50 ? 1 : 0;
        }
    EXPECT_EQ(mixed, 0);
    // The area is pi * 20 * 20, about 1257 squares; the tolerance of 60 is for squares that the
    // rim only partly covers.
    EXPECT_NEAR(yellow, 1257, 60) << "the disc, a circle of 20 squares' radius, in squares";
    EXPECT_TRUE(PixelIs(img, 501, 901, 0, 255, 0)) << "drawn on the screen after the target, at full size";
    EXPECT_FALSE(PixelIs(img, 504, 901, 0, 255, 0));
}

TEST_F(SdlFrontendTest, MeasuredTextIsRealAndWiderForLongerText) {
    engine::Vector2 one = window.MeasureText("W", 20);
    engine::Vector2 three = window.MeasureText("WWW", 20);
    engine::Vector2 twoLines = window.MeasureText("WWW\nW", 20);
    EXPECT_GT(one.x, 5);
    EXPECT_GT(three.x, 2.5f * one.x);
    // The width of a text with several lines is that of its widest line, here "WWW".
    EXPECT_EQ(twoLines.x, three.x);
    EXPECT_GT(twoLines.y, 1.8f * three.y);
}

// A huge label is shaped only in part, and a frame with many new texts shapes them over several
// frames, so neither stalls the window.
TEST_F(SdlFrontendTest, HugeAndManyNewTextsAreShapedWithinAFrameBudget) {
    std::string huge;
    for (int i = 0; i < 1500000; ++i) huge += "\xC3\xA9";  // 3 MB of a two-byte character
    const std::string part = SdlFrontend::ShapedPart(huge);
    // The limit includes the three bytes of the ellipsis. That leaves 4093 for the text, and as
    // each character takes two bytes, at most 4092 can be used without splitting one.
    EXPECT_LE(part.size(), 4096u);
    EXPECT_EQ(part.substr(part.size() - 3), "\xE2\x80\xA6");
    EXPECT_EQ((part.size() - 3) % 2, 0u) << "cut inside a character";
    EXPECT_EQ(SdlFrontend::ShapedPart("short"), "short");
    // Measuring has to work on the same shortened text that is drawn, or the layout would reserve
    // room for characters that never appear.
    EXPECT_EQ(window.MeasureText(huge, 20), window.MeasureText(part, 20));

    DrawList list;
    // With the 30 labels below this makes 31 different texts. Each label starts with its own
    // number, since equal texts could share one cache entry and spoil the count.
    list.Text({0, 0, 540, 960}, huge, 20, Color::White());
    for (int i = 0; i < 30; ++i)
        list.Text({0, static_cast<float>(i) * 30, 540, 30}, std::to_string(i) + std::string(3000, 'x'), 12, Color::White());
    int shaped = 0, frames = 0;
    // Renders the same list until a frame shapes nothing new. Only frames that shaped something
    // are counted, so 31 texts in at most 5 frames means that at least one frame took 7 or more.
    for (int f = 0; f < 10; ++f) {
        window.Render(list);
        if (window.TextsShapedLastFrame() == 0) break;
        EXPECT_LT(window.TextsShapedLastFrame(), 31) << "frame " << f;
        shaped += window.TextsShapedLastFrame();
        ++frames;
    }
    EXPECT_EQ(shaped, 31);  // each text once, then from the cache
    EXPECT_GT(frames, 1);
    EXPECT_LE(frames, 5);
}

// "offscreen" and "dummy" are refused unless the run is headless or the request names that driver.
// The request is a comma-separated list compared by whole names: "x11,dummy" allows dummy,
// "dummyish" does not.
TEST(SdlFrontendDisplay, ADriverThatShowsNothingIsRefusedUnlessAskedFor) {
    struct Case {
        const char* name;
        const char* driver;
        bool headless;
        const char* requested;
        bool refused;
    };
    const Case cases[] = {
        {"a display", "x11", false, nullptr, false},
        {"wayland", "wayland", false, nullptr, false},
        {"fallen back to offscreen", "offscreen", false, nullptr, true},
        {"fallen back to dummy", "dummy", false, "", true},
        {"another driver was asked for", "offscreen", false, "x11", true},
        {"asked for", "offscreen", false, "offscreen", false},
        {"asked for among others", "dummy", false, "x11,dummy", false},
        {"a longer name is not a match", "dummy", false, "dummyish", true},
        {"headless wants no display", "offscreen", true, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = SdlFrontend::DisplayProblem(c.driver, c.headless, c.requested);
        // An empty optional means the driver is accepted; otherwise it holds the message, which
        // has to mention the headless option.
        EXPECT_EQ(problem.has_value(), c.refused);
        if (problem) {
            EXPECT_NE(problem->find("--headless"), std::string::npos);
        }
    }
}

TEST_F(SdlFrontendTest, TheOpenWindowNamesItsDriver) {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (requested && *requested) {
        EXPECT_EQ(window.VideoDriver(), requested);
    } else {
        // With no driver requested SDL picks one by itself, so only the presence of a name can be
        // checked.
        EXPECT_FALSE(window.VideoDriver().empty());
    }
    // Its renderer names the graphics device (a hidden window draws in software).
    EXPECT_EQ(engine::Device::graphicsDeviceName, "software");
    // TearDown closes the window again after this, so Close has to accept a window that is already
    // closed.
    window.Close();
    EXPECT_EQ(window.VideoDriver(), "");
}

TEST_F(SdlFrontendTest, WindowEventsReachTheApplication) {
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    window.PumpEvents();
    EXPECT_TRUE(engine::Application::IsPaused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    window.PumpEvents();
    EXPECT_FALSE(engine::Application::IsPaused());

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window.PumpEvents();
    EXPECT_FALSE(engine::Application::IsFocused());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window.PumpEvents();
    EXPECT_TRUE(engine::Application::IsFocused());

    EXPECT_FALSE(engine::Application::QuitRequested());
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    window.PumpEvents();
    EXPECT_TRUE(engine::Application::QuitRequested());
    // The request stays set until it is cleared; without this the SDL_QUIT check below would pass
    // on the close event's leftover.
    engine::Application::ClearQuitRequest();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    window.PumpEvents();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

// Press and release arrive in the same pump, yet the touch is Began after the first pump and Ended
// only after the second, so game code that looks once a frame sees both. SDL counts y from the top
// and touches from the bottom: 160 becomes 960 - 160 = 800.
TEST_F(SdlFrontendTest, ClickBecomesTouchWithBottomLeftOrigin) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 160);
    PushMouse(SDL_MOUSEBUTTONUP, 100, 160);
    window.PumpEvents();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    engine::Touch t = engine::Input::GetTouch(0);
    EXPECT_EQ(t.phase, engine::TouchPhase::Began);
    EXPECT_EQ(t.position, engine::Vector2(100, 960 - 160));
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    window.PumpEvents();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
}

TEST_F(SdlFrontendTest, EscapeIsBackAndHeldShakeKeySwingsTheAccelerometer) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    key.key.keysym.sym = SDLK_s;
    Push(key);
    window.PumpEvents();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    float lowest = 0, highest = 0, gyroLowest = 0, gyroHighest = 0;
    // Reads before it pumps, so the first round sees the state left by the pump above. Each pump
    // must deliver exactly one acceleration event while the key is held.
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(engine::Input::accelerationEventCount(), 1);
        float x = engine::Input::GetAccelerationEvent(0).acceleration.x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        gyroLowest = std::min(gyroLowest, engine::Input::gyro().gravity.x);
        gyroHighest = std::max(gyroHighest, engine::Input::gyro().gravity.x);
        window.PumpEvents();
    }
    EXPECT_GT(highest, 1.5f);
    EXPECT_LT(lowest, -1.5f);
    // The gyroscope's gravity tilts with the shake, within one g.
    EXPECT_TRUE(engine::Device::supportsGyroscope);
    EXPECT_GT(gyroHighest, 0.5f);
    EXPECT_LT(gyroLowest, -0.5f);
    EXPECT_LE(gyroHighest, 1.0f);

    // The struct still holds the S key from the last push, so changing the type is enough to
    // release it.
    key.type = SDL_KEYUP;
    Push(key);
    window.PumpEvents();
    window.PumpEvents();
    // At rest both sensors report one g straight down; any sideways remainder of the swing would
    // fail the exact comparison.
    EXPECT_EQ(engine::Input::acceleration(), engine::Vector3(0, -1, 0));
    EXPECT_EQ(engine::Input::gyro().gravity, engine::Vector3(0, -1, 0));
}
