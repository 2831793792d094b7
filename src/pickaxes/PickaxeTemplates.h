#pragma once
// Pieces the pickaxe screens' templates share: a modal popup (a see-through shade that closes it
// on a tap, a faded panel in the middle), plain texts placed in a panel and chest pictures.
#include <string>

#include "chests/ChestSize.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

class PickaxeTemplates {
public:
    struct Popup {
        engine::GameObject* root = nullptr;   // inactive until the caller has wired it
        engine::GameObject* panel = nullptr;  // the middle panel, width x height
        engine::CanvasGroup* fade = nullptr;  // on the panel
    };
    static Popup BuildPopup(engine::Transform* parent, const std::string& screenName, float width, float height);
    // A centred, wrapping text (no term) at that offset from the panel's middle.
    static engine::Text* TextAt(engine::GameObject* panel, const std::string& name, int fontSize, float y, float width,
                                float height);
    // The chest kind's picture, or a plain chest-coloured box while the kind has none.
    static void ShowChest(engine::Image* image, ChestSize size);
};
