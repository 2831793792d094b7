#pragma once
// One line of the block kill feed: the block's icon, the fade group the line fades with and the
// texts that show its count (a shadow and the text over it). Fields only: the item-flight display
// fills and fades the line. The seasonal events have not arrived yet; when they do, this widget
// stays as it is and their own Parts decide what more it carries.
#include <vector>

#include "engine/Object.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

class UIKillfeedWidget : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::CanvasGroup> fadeGroup;
    std::vector<engine::Handle<engine::Text>> textComponent;

protected:
    bool WantsUpdate() const override { return false; }
};
