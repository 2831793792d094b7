#pragma once
// A UI text: a string drawn in its rectangle at a font size, colour and alignment. With rich text
// on, colour tags ("<color=#ff8800>hot</color>", "<color=red>") colour parts of the string; other
// tags (<b>, <i>, <size=..>) are dropped, as the placeholder font has one face and size per text.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 24;
    TextAlign alignment = TextAlign::UpperLeft;
    bool supportRichText = true;

    struct Run {
        std::string text;
        Color color;
        bool operator==(const Run&) const = default;
    };
    // The string cut into runs of one colour each (tags removed); the base colour is `base`.
    static std::vector<Run> ParseRichText(const std::string& source, Color base);
    // The string without its tags.
    std::string PlainText() const;
    // Size in pixels of the string at this font size, one line.
    Vector2 PreferredSize() const;

    void Draw(DrawList& list, const GraphicDrawContext& ctx) const override;
};

} // namespace engine
