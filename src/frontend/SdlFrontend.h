#pragma once
// The desktop window that stands in for the phone screen: an SDL2 window and renderer that draw
// the engine's draw lists, and the source of the engine's input and application events.
//
// Usage:
//     frontend::SdlFrontend window;
//     if (!window.Open(540, 960, /*hidden=*/false)) { report window.LastError(); }
//     engine::Graphics::SetRenderer(&window);
//     while (!engine::Application::QuitRequested()) {
//         window.PumpEvents();      // begins the input frame, then feeds the window's events
//         engine::Engine::Step();   // the frame draws through Graphics::RenderFrame → Render
//     }
//     window.WriteScreenshot("last.png");
//     engine::Graphics::SetRenderer(nullptr);
//     window.Close();
//
// Works without a display with SDL_VIDEODRIVER=offscreen (open it hidden; the software renderer is
// used then). Keys: Escape (or the Android back key) is the device's back key; holding S shakes
// the device (the accelerometer swings hard left and right until S is let go).
//
// No SDL header is included here, so the game program does not need SDL's include paths.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Render.h"

namespace frontend {

class SdlFrontend : public engine::IRenderer {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr const char* kTitle = "Tunnelwight";

    SdlFrontend();
    ~SdlFrontend() override;
    SdlFrontend(const SdlFrontend&) = delete;
    SdlFrontend& operator=(const SdlFrontend&) = delete;

    // Opens a resizable window of that size; false (with LastError) when SDL cannot. Sets
    // engine::Screen to the drawable size.
    bool Open(int width = kDefaultWidth, int height = kDefaultHeight, bool hidden = false);
    void Close();
    bool IsOpen() const;
    const std::string& LastError() const;

    // Once per frame, before the engine's step: Input::BeginFrame, then every waiting window
    // event goes to engine::Input, engine::Application and engine::Screen, and the frame's
    // accelerometer reading is set.
    void PumpEvents();

    // engine::IRenderer
    void Render(const engine::DrawList& list) override;
    bool WriteScreenshot(const std::string& path) override;
    engine::Vector2 MeasureText(const std::string& text, float fontSize) override;
    engine::Vector2 MeasureText(const std::string& text, float fontSize, uint8_t style) override;

    // The font file in use ("" when none was found and text is not drawn).
    static const std::string& FontPath();

    // Hands a link to the desktop (its browser or mail program); false when nothing took it.
    static bool OpenUrl(const std::string& url);

    // Whether the window covers the screen (the game asked for full screen and the system gave it).
    bool IsFullScreen() const;
    // The video driver SDL chose for the open window ("x11", "wayland", "offscreen", ...).
    std::string VideoDriver() const;
    // Without a usable display SDL falls back to a driver that shows nothing ("offscreen",
    // "dummy"), and the game would run where nobody sees it. That is refused, with the message
    // returned here, unless the run is headless or SDL_VIDEODRIVER (`requested`, a comma-separated
    // list, null when unset) names that driver.
    static std::optional<std::string> DisplayProblem(const std::string& driver, bool headless, const char* requested);

    // What of a text is shaped and drawn: all of it up to 4 KB, else its first 4 KB (whole
    // characters) and an ellipsis. A frame also shapes new texts only up to a budget, so one
    // huge or many new labels cannot stall it; the rest are drawn in the next frames.
    static std::string ShapedPart(const std::string& text);
    // How many texts the last drawn frame had to shape (the others came from the cache).
    int TextsShapedLastFrame() const;

    // The texts of the last drawn frame that did not show whole: cut by their rectangle (or a
    // mask over it), or standing partly outside the screen. `drawn` is where the shaped text
    // stood, `shown` what of it the clip let through (game pixels, top-left origin). For the window
    // tests that check every screen.
    // `box` is the text's own rectangle and `clip` the clip it was drawn with (its box, cut by any
    // mask over it).
    struct CutText {
        std::string text;
        engine::Rect drawn, shown, box, clip;
        float fontSize = 0;
    };
    const std::vector<CutText>& CutTextsLastFrame() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace frontend
