#pragma once
// Base fixture of the window tests: the SDL window (hidden, 540 x 960 unless the test sizes it) as
// the renderer, frames stepped with its events pumped, mouse clicks and screenshots. Screenshots go to
// $TW_SCREENSHOT_DIR when set (for looking at them), else to the test's data folder.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Render.h"
#include "engine/ui/RectTransform.h"
#include "frontend/SdlFrontend.h"
#include "support/EngineTest.h"

namespace tw::test {

// A left mouse button press or release at a point in window pixels.
inline SDL_Event MouseButtonEvent(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Frames that nobody looks at go here: texts are measured by the window's font, nothing is drawn.
class MeasureOnly : public engine::IRenderer {
public:
    explicit MeasureOnly(frontend::SdlFrontend& w) : window(w) {}
    void Render(const engine::DrawList&) override {}
    bool WriteScreenshot(const std::string&) override { return false; }
    engine::Vector2 MeasureText(const std::string& text, float size) override { return window.MeasureText(text, size); }
    engine::Vector2 MeasureText(const std::string& text, float size, uint8_t style) override {
        return window.MeasureText(text, size, style);
    }

private:
    frontend::SdlFrontend& window;
};

class WindowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (openAtSetUp) Open(540, 960);
    }
    // Opens the window at its size (a fixture that sizes its window clears openAtSetUp).
    void Open(int width, int height) {
        ASSERT_TRUE(window.Open(width, height, true)) << window.LastError();
        engine::Graphics::SetRenderer(&window);
    }
    void TearDown() override {
        engine::Graphics::SetRenderer(nullptr);
        window.Close();
        EngineTest::TearDown();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            window.PumpEvents();
            engine::Engine::StepFrame(1.0 / 60.0);
        }
    }
    void Seconds(double s) { Step(static_cast<int>(s * 60)); }
    // Long waits in quarter-second frames, drawn without being looked at.
    void Wait(double s) {
        for (int i = 0; i < static_cast<int>(s * 4); ++i) {
            window.PumpEvents();
            engine::Engine::StepFrame(0.25);
        }
        Step(2);
    }
    // A left click at a point in window pixels (top-left origin), then a few frames.
    void ClickAt(int x, int y, int framesAfter = 3) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e = MouseButtonEvent(type, x, y);
            SDL_PushEvent(&e);
        }
        Step(framesAfter);
    }
    // The device's back key (Escape) pressed and let go, then a few frames.
    void PressEscape(int framesAfter = 1) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = SDLK_ESCAPE;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&e);
            Step(1);
        }
        Step(framesAfter);
    }
    // Letters, digits and spaces typed as a player types them: each key held down for a few frames,
    // as a key (the shake key among them) and as a typed character.
    void Type(const std::string& text) {
        for (char ch : text) {
            const unsigned char c = static_cast<unsigned char>(ch);
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = std::isalpha(c) ? SDLK_a + (std::tolower(c) - 'a') : std::isdigit(c) ? SDLK_0 + (c - '0') : SDLK_SPACE;
            key.key.state = SDL_PRESSED;
            SDL_PushEvent(&key);
            SDL_Event typed{};
            typed.type = SDL_TEXTINPUT;
            typed.text.text[0] = ch;
            SDL_PushEvent(&typed);
            Step(3);
            key.type = SDL_KEYUP;
            key.key.state = SDL_RELEASED;
            SDL_PushEvent(&key);
            Step(1);
        }
    }
    // A click at the centre of a UI element, then a few frames.
    void ClickOn(engine::GameObject* go, int framesAfter = 3) {
        ASSERT_NE(go, nullptr);
        const engine::Vector2 at = engine::RectOf(go)->ScreenRectTopLeft().center();
        ClickAt(static_cast<int>(at.x), static_cast<int>(at.y), framesAfter);
    }
    // A click at a point of canvas space (bottom-left origin).
    void Click(engine::Vector2 bottomLeft) {
        ClickAt(static_cast<int>(bottomLeft.x), engine::Screen::height - static_cast<int>(bottomLeft.y));
    }
    // A click where the main camera shows a world point.
    void ClickWorld(engine::Vector3 world, int framesAfter = 3) {
        const engine::Vector3 p = engine::CameraView::MainOrDefault().WorldToScreenPoint(world);
        ClickAt(static_cast<int>(p.x), engine::Screen::height - static_cast<int>(p.y), framesAfter);
    }
    // How many files of the test's data folder have names that start so (the test menu's
    // screenshots: "tunnelwight-screenshot").
    int FilesStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir))
            n += entry.path().filename().string().rfind(prefix, 0) == 0;
        return n;
    }
    std::string Shot(const std::string& name) {
        const char* dir = std::getenv("TW_SCREENSHOT_DIR");
        const std::string path = (dir ? std::string(dir) : dataDir) + "/" + name;
        EXPECT_TRUE(window.WriteScreenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        return path;
    }

    frontend::SdlFrontend window;
    bool openAtSetUp = true;
};

// A window test run at several window sizes, the window opened at the parameter's.
struct WindowSize {
    int w, h;
};
// "540x960": for screenshots, and the instances' names.
inline std::string SizeName(const WindowSize& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }
class SizedWindowTest : public WindowTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        openAtSetUp = false;
        WindowTest::SetUp();
        Open(GetParam().w, GetParam().h);
    }
    std::string Size() const { return SizeName(GetParam()); }
};

} // namespace tw::test
