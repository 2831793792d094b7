#pragma once
// A UI text: a string drawn in its rectangle at a font size, colour and alignment. With rich text
// on, tags style parts of the string: <color=#ff8800>..</color> (or a colour's name), <b>..</b>,
// <i>..</i>, <size=50%>, <size=30> or <size=+4> ..</size>, and <alpha=#AA> (the opacity of what
// follows, until </alpha>). Anything else between angle brackets is text. Text never draws outside
// its rectangle: what does not fit is cut off at its edges. With best fit a text takes the largest
// size in its range at which it fits on one line.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

struct RectPlacement;

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 24;
    TextAlign alignment = TextAlign::UpperLeft;
    bool supportRichText = true;
    // Best fit: the largest size from resizeTextMinSize to resizeTextMaxSize at which the text
    // fits its rectangle on one line (fontSize is then not used); at the minimum it is clipped.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    struct Run {
        std::string text;
        Color color;
        float sizeScale = 1;         // of the text's own size
        uint8_t style = kTextPlain;  // TextStyle bits
        bool operator==(const Run&) const = default;
    };
    // The string cut into runs of one look each (tags removed); the base colour is `base`, and an
    // absolute <size=N> counts against `baseSize` (ignored when that is 0).
    static std::vector<Run> ParseRichText(const std::string& source, Color base, float baseSize = 0);
    // The string without its tags.
    std::string PlainText() const;
    // Size in pixels of the string at this font size, one line.
    Vector2 PreferredSize() const;
    // The same wrapped at a width as a label box wraps it (at spaces, and at its line breaks): the
    // widest line and the lines' height.
    Vector2 PreferredSize(float wrapWidth) const;

    // The size it is drawn at, before the canvas's scale.
    int DrawnFontSize() const;

    void Draw(DrawList& list, const GraphicDrawContext& ctx) const override;

private:
    friend class Canvas;
    // Fitted where its rectangle is drawn at `pixelsPerUnit` (the canvas's scale): the window sets
    // letters at whole pixel sizes, so a label that fits in the rectangle's units may not fit as
    // drawn at a small window, where it would wrap.
    int DrawnFontSize(const RectTransform* rt, float pixelsPerUnit) const;
    // The body of Draw, inline (engine/ui/GraphicDraw.h): a canvas draws thousands of elements,
    // each placed by the one look at its layout the canvas took.
    inline void DrawInline(DrawList& list, const GraphicDrawContext& ctx, const RectTransform* rt,
                           const RectPlacement& at) const;
    // One run of one colour, its text already kept by the list; a text never draws outside its own
    // rectangle (own).
    static inline DrawCommand& EmitRun(DrawList& list, const GraphicDrawContext& ctx, Rect box, Rect own,
                                       CommandText runText, Color faded, TextAlign align, float size);
    // A text with tags: its runs, each in its colour.
    void DrawRuns(DrawList& list, const GraphicDrawContext& ctx, Rect own, float size) const;
    // The last best fit, kept until the text, its rectangle or the range changes: texts are drawn
    // every frame and measuring is not free.
    struct Fit {
        std::string text;
        Vector2 box;
        float pixelsPerUnit = 1;
        int minSize = 0, maxSize = 0;
        int size = 0;
    };
    mutable Fit fit_;
};

} // namespace engine
