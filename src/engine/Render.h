#pragma once
// What a frame draws, as a list of flat commands in screen pixels (origin top-left), and the
// renderer interface that turns them into pixels. The null renderer keeps the last list for tests;
// the SDL renderer lives in src/frontend.
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct DrawCommand {
    // Pie: the part of the ellipse inside rect swept from pieStartDeg through pieSweepDeg, in
    // degrees clockwise from twelve o'clock (a negative sweep turns the other way).
    enum class Kind { FillRect, FrameRect, Text, Sprite, Pie };
    // Provided, so a command made in place is only given the defaults below, not zeroed first.
    DrawCommand() {}
    DrawCommand(Kind k, Rect r, Color c) : kind(k), rect(r), color(c) {}
    Kind kind = Kind::FillRect;
    Rect rect;
    Color color = Color::White();
    std::string text;      // Text: the string; Sprite: the sprite's name (drawn as placeholder art)
    float fontSize = 16;
    TextAlign align = TextAlign::UpperLeft;
    float rotationDeg = 0;  // about the rect's centre
    float pieStartDeg = 0;
    float pieSweepDeg = 360;
    bool clip = false;      // clipRect applies
    Rect clipRect;
};

class DrawList {
public:
    void FillRect(Rect r, Color c);
    void FrameRect(Rect r, Color c);
    void Text(Rect r, const std::string& text, float fontSize, Color c, TextAlign align = TextAlign::UpperLeft);
    void Sprite(Rect r, const std::string& spriteName, Color tint);
    void Add(DrawCommand cmd) { commands_.push_back(std::move(cmd)); }
    // A new command at the end, to be filled in where it stands. Its text is empty but may keep
    // the storage of an earlier frame's text, so assigning one does not allocate.
    DrawCommand& Emplace() { return WithSpareText(commands_.emplace_back()); }
    DrawCommand& Emplace(DrawCommand::Kind kind, Rect rect, Color color) {
        DrawCommand& cmd = commands_.emplace_back(kind, rect, color);
        return kind == DrawCommand::Kind::Text || kind == DrawCommand::Kind::Sprite ? WithSpareText(cmd) : cmd;
    }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    void Clear();

private:
    DrawCommand& WithSpareText(DrawCommand& cmd) {
        if (!spareTexts_.empty()) {
            cmd.text.swap(spareTexts_.back());
            spareTexts_.pop_back();
        }
        return cmd;
    }

    std::vector<DrawCommand> commands_;
    // Emptied texts of cleared commands with their heap storage: a frame's list is rebuilt every
    // frame with much the same sprite names and labels, most too long for a string's own buffer.
    std::vector<std::string> spareTexts_;
};

class IRenderer {
public:
    virtual ~IRenderer() = default;
    // Draws the list into the window (or wherever the renderer draws) and shows it.
    virtual void Render(const DrawList& list) = 0;
    // Writes the last rendered frame as PNG; false when it could not.
    virtual bool WriteScreenshot(const std::string& path) = 0;
    // Size in pixels the text takes at that font size.
    virtual Vector2 MeasureText(const std::string& text, float fontSize) = 0;
};

// Used headless and in tests: keeps the last list, measures text with a fixed advance.
class NullRenderer : public IRenderer {
public:
    void Render(const DrawList& list) override;
    bool WriteScreenshot(const std::string&) override { return false; }
    Vector2 MeasureText(const std::string& text, float fontSize) override;
    const DrawList& Last() const;

private:
    DrawList last_;
    bool lastIsFrame_ = false;  // the last list was the frame's own, which stays until the next frame
};

// The renderer in use and the ordered draw layers that fill each frame's list.
class Graphics {
public:
    static IRenderer& Renderer();
    static void SetRenderer(IRenderer* renderer);  // nullptr restores the null renderer
    // Layers draw in ascending order; equal orders in the order they were added.
    static int AddLayer(int order, std::function<void(DrawList&)> draw);
    static void RemoveLayer(int id);
    static void RemoveAllLayers();
    // Called by the frame loop: builds the list from the layers and renders it.
    static void RenderFrame();
    static const DrawList& LastFrame();
};

} // namespace engine
