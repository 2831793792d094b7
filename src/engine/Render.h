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

class RenderTexture;

enum class TextAlign : uint8_t { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A text's face: bits that combine (bold italic is both).
enum TextStyle : uint8_t { kTextPlain = 0, kTextBold = 1, kTextItalic = 2 };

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
    // BeginTarget: the commands up to the next EndTarget draw into render target `target`, whose
    // size rect holds (x and y 0), their screen pixels scaled down to it; the target is cleared to
    // the renderer's background first. Targets do not nest.
    // ShowTarget: the target's last picture drawn into rect, tinted by color and turned, each of
    // its pixels a hard square when `sharp`.
    enum class Kind : uint8_t { FillRect, FrameRect, Text, Sprite, Pie, BeginTarget, EndTarget, ShowTarget };
    // Provided, so a command made in place is only given the defaults below, not zeroed first.
    DrawCommand() {}
    DrawCommand(Kind k, Rect r, Color c) : kind(k), rect(r), color(c) {}
    // A command with its final values, written once (a canvas makes thousands a frame).
    DrawCommand(Kind k, Rect r, Color c, CommandText t, bool clipped, Rect clipTo, float rotation = 0,
                float size = 16, TextAlign alignment = TextAlign::UpperLeft)
        : text(t), kind(k), align(alignment), clip(clipped), rect(r), color(c), fontSize(size), rotationDeg(rotation),
          clipRect(clipTo) {}
    CommandText text;  // Text: the string; Sprite: the sprite's name (drawn as placeholder art)
    Kind kind = Kind::FillRect;
    TextAlign align = TextAlign::UpperLeft;
    bool clip = false;  // clipRect applies
    uint8_t textStyle = kTextPlain;  // Text: TextStyle bits
    Rect rect;
    Color color = Color::White();
    float fontSize = 16;
    float rotationDeg = 0;  // about the rect's centre
    float pieStartDeg = 0;
    float pieSweepDeg = 360;
    Rect clipRect;
    uint32_t target : 31 = 0;  // BeginTarget, ShowTarget: the render texture's id
    uint32_t sharp : 1 = 0;    // ShowTarget: point filtering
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
    // Render targets (a camera's picture): see DrawCommand::Kind.
    void BeginTarget(const RenderTexture& target);
    void EndTarget();
    DrawCommand& ShowTarget(Rect r, const RenderTexture& target, Color tint);
    // A command made elsewhere, with its text (a command's own text, if it has one, is kept too).
    void Add(const DrawCommand& cmd);
    void Add(const DrawCommand& cmd, std::string_view text);
    // A run of commands made elsewhere (not in this list), each with a copy of its text: what a
    // canvas kept from an earlier frame is handed on in one go.
    void Append(const DrawCommand* commands, size_t count);
    // A new command at the end, to be filled in where it stands, or made with its final values.
    DrawCommand& Emplace() { return commands_.emplace_back(); }
    DrawCommand& Emplace(DrawCommand::Kind kind, Rect rect, Color color) { return commands_.emplace_back(kind, rect, color); }
    DrawCommand& Emplace(DrawCommand::Kind kind, Rect rect, Color color, CommandText text, bool clip, Rect clipRect,
                         float rotationDeg = 0, float fontSize = 16, TextAlign align = TextAlign::UpperLeft) {
        return commands_.emplace_back(kind, rect, color, text, clip, clipRect, rotationDeg, fontSize, align);
    }
    // Gives one of this list's commands its text.
    void SetText(DrawCommand& cmd, std::string_view text) { cmd.text = Keep(text); }
    // A copy of the text kept by this list, for a command of this list; with `found`, also whether
    // the text holds `mark`, seen while copying (a label's markup costs no second pass).
    [[gnu::always_inline]] CommandText Keep(std::string_view text) { return Keep<false>(text, '\0', nullptr); }
    [[gnu::always_inline]] CommandText Keep(std::string_view text, char mark, bool& found) {
        return Keep<true>(text, mark, &found);
    }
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
    template <bool kFind>
    [[gnu::always_inline]] CommandText Keep(std::string_view text, char mark, bool* found) {
        CommandText kept;
        if (text.empty()) {
            if constexpr (kFind) *found = false;
            return kept;
        }
        const size_t need = sizeof(CommandText::Length32) + text.size() + 1;
        if (blocks_.empty() || used_ + need > blocks_[block_].capacity) NextBlock(need);
        char* at = blocks_[block_].chars.get() + used_;
        const auto length = static_cast<CommandText::Length32>(text.size());
        __builtin_memcpy(at, &length, sizeof length);
        at += sizeof length;
        const bool hit = CopyFinding<kFind>(at, text.data(), text.size(), mark);
        if constexpr (kFind) *found = hit;
        at[text.size()] = '\0';
        used_ += need;
        kept.data_ = at;
        return kept;
    }
    // Copies n > 0 characters and, with kFind, tells whether mark is among them. Labels and sprite
    // names are short: up to 16 characters go in two word moves (overlapping) instead of calls.
    template <bool kFind>
    [[gnu::always_inline]] static bool CopyFinding(char* to, const char* from, size_t n, char mark) {
        if (n > 16) {  // long sprite paths and sentences: the library does those best
            __builtin_memcpy(to, from, n);
            return kFind && __builtin_memchr(from, mark, n) != nullptr;
        }
        if (n >= 8)
            return MoveWord<uint64_t, kFind>(to, from, mark) | MoveWord<uint64_t, kFind>(to + n - 8, from + n - 8, mark);
        if (n >= 4)
            return MoveWord<uint32_t, kFind>(to, from, mark) | MoveWord<uint32_t, kFind>(to + n - 4, from + n - 4, mark);
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
        return kFind && (from[0] == mark || from[n / 2] == mark || from[n - 1] == mark);
    }
    // One word moved; with kFind, whether one of its bytes is mark (the zero-byte test on w ^ mark).
    template <class W, bool kFind>
    [[gnu::always_inline]] static bool MoveWord(char* to, const char* from, char mark) {
        W w;
        __builtin_memcpy(&w, from, sizeof w);
        __builtin_memcpy(to, &w, sizeof w);
        if constexpr (!kFind) return false;
        constexpr W kOnes = static_cast<W>(~W{0}) / 0xFF;  // 0x01 in every byte
        const W x = w ^ (kOnes * static_cast<unsigned char>(mark));
        return ((x - kOnes) & ~x & (kOnes << 7)) != 0;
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
    // The same in a face of TextStyle bits (a bold face is wider); a renderer with one face
    // measures them all alike.
    virtual Vector2 MeasureText(const std::string& text, float fontSize, uint8_t style) {
        (void)style;
        return MeasureText(text, fontSize);
    }
};

// Used headless and in tests: keeps the last list, measures text with a fixed advance.
class NullRenderer : public IRenderer {
public:
    void Render(const DrawList& list) override;
    bool WriteScreenshot(const std::string&) override { return false; }
    Vector2 MeasureText(const std::string& text, float fontSize) override;
    using IRenderer::MeasureText;
    const DrawList& Last() const;

private:
    DrawList last_;
    bool lastIsFrame_ = false;  // the last list was the frame's own, which stays until the next frame
};

// The renderer in use and the ordered draw layers that fill each frame's list.
class Graphics {
public:
    // Layers below this order are the world as the main camera sees it (the field, the models,
    // their particles and the camera's image effects): a main camera with a target texture draws
    // them into it instead of the screen. The interface draws from here on.
    static constexpr int kCameraLayersEnd = 940;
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
