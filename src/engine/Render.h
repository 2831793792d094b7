#pragma once
// What a frame draws, as a list of flat commands in screen pixels (origin top-left), and the
// renderer interface that turns them into pixels. The null renderer keeps the last list for tests;
// the SDL renderer lives in src/frontend.
//
// A command's text (a label, a sprite's name) is kept by the list that holds the command: it stays
// valid until that list is cleared or destroyed, and a copied list copies it. Texts are put on a
// command only through the list (Text, Sprite, SetText, Add), never pointed at a caller's string.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TextAlign : uint8_t { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// The text of a command, read-only: NUL-terminated characters kept by the list, with their length
// just before them, so a command carries one pointer.
class CommandText {
public:
    CommandText() = default;
    // Writing a string here would point at the caller's characters; the list keeps its own.
    template <class S>
    CommandText& operator=(const S&) {
        static_assert(sizeof(S) == 0, "a command's text is set through its list: DrawList::SetText(cmd, text)");
        return *this;
    }
    const char* data() const { return data_; }
    const char* c_str() const { return data_; }
    size_t size() const { return Length(data_); }
    bool empty() const { return size() == 0; }
    std::string_view view() const { return {data_, size()}; }
    operator std::string_view() const { return view(); }  // NOLINT: reads as the text it is
    std::string str() const { return std::string(view()); }
    size_t find(std::string_view what, size_t from = 0) const { return view().find(what, from); }
    size_t find(char what, size_t from = 0) const { return view().find(what, from); }
    size_t rfind(std::string_view what, size_t from = std::string_view::npos) const { return view().rfind(what, from); }
    friend bool operator==(const CommandText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const CommandText& a, const char* b) { return a.view() == std::string_view(b); }
    friend std::ostream& operator<<(std::ostream& out, const CommandText& t);

private:
    friend class DrawList;
    using Length32 = uint32_t;
    static size_t Length(const char* chars) {
        Length32 n;
        __builtin_memcpy(&n, chars - sizeof n, sizeof n);
        return n;
    }
    // The empty text: a zero length followed by a NUL.
    static constexpr char kEmpty[sizeof(Length32) + 1] = {};
    const char* data_ = kEmpty + sizeof(Length32);
};

struct DrawCommand {
    // Pie: the part of the ellipse inside rect swept from pieStartDeg through pieSweepDeg, in
    // degrees clockwise from twelve o'clock (a negative sweep turns the other way).
    enum class Kind : uint8_t { FillRect, FrameRect, Text, Sprite, Pie };
    // Provided, so a command made in place is only given the defaults below, not zeroed first.
    DrawCommand() {}
    DrawCommand(Kind k, Rect r, Color c) : kind(k), rect(r), color(c) {}
    CommandText text;  // Text: the string; Sprite: the sprite's name (drawn as placeholder art)
    Kind kind = Kind::FillRect;
    TextAlign align = TextAlign::UpperLeft;
    bool clip = false;  // clipRect applies
    Rect rect;
    Color color = Color::White();
    float fontSize = 16;
    float rotationDeg = 0;  // about the rect's centre
    float pieStartDeg = 0;
    float pieSweepDeg = 360;
    Rect clipRect;
};

class DrawList {
public:
    DrawList() = default;
    DrawList(const DrawList& other) { *this = other; }
    DrawList& operator=(const DrawList& other);
    DrawList(DrawList&&) noexcept = default;
    DrawList& operator=(DrawList&&) noexcept = default;

    void FillRect(Rect r, Color c);
    void FrameRect(Rect r, Color c);
    void Text(Rect r, std::string_view text, float fontSize, Color c, TextAlign align = TextAlign::UpperLeft);
    void Sprite(Rect r, std::string_view spriteName, Color tint);
    // A command made elsewhere, with its text (a command's own text, if it has one, is kept too).
    void Add(const DrawCommand& cmd);
    void Add(const DrawCommand& cmd, std::string_view text);
    // A new command at the end, to be filled in where it stands.
    DrawCommand& Emplace() { return commands_.emplace_back(); }
    DrawCommand& Emplace(DrawCommand::Kind kind, Rect rect, Color color) { return commands_.emplace_back(kind, rect, color); }
    // Gives one of this list's commands its text.
    void SetText(DrawCommand& cmd, std::string_view text) { cmd.text.data_ = Keep(text); }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    // Forgets the commands and their texts; the storage stays for the next frame's.
    void Clear();

private:
    // Texts live in blocks that never move, so a command's pointer stays good as more are added.
    struct Block {
        std::unique_ptr<char[]> chars;
        size_t capacity = 0;
    };
    static constexpr size_t kBlockBytes = 16 * 1024;
    const char* Keep(std::string_view text) {
        const size_t need = sizeof(CommandText::Length32) + text.size() + 1;
        if (text.empty()) return CommandText::kEmpty + sizeof(CommandText::Length32);
        if (blocks_.empty() || used_ + need > blocks_[block_].capacity) NextBlock(need);
        char* at = blocks_[block_].chars.get() + used_;
        const auto length = static_cast<CommandText::Length32>(text.size());
        __builtin_memcpy(at, &length, sizeof length);
        at += sizeof length;
        __builtin_memcpy(at, text.data(), text.size());
        at[text.size()] = '\0';
        used_ += need;
        return at;
    }
    void NextBlock(size_t need);

    std::vector<DrawCommand> commands_;
    std::vector<Block> blocks_;
    size_t block_ = 0;  // the block being filled
    size_t used_ = 0;   // bytes of it taken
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
