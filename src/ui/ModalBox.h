#pragma once
// The shape many modal screens share, built in code: the screen's root with its default
// fade-and-slide, a shade over everything behind, and a centred box with a title fitted to one
// line at the top and a centred message under it; the screen adds its buttons and component.
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

struct ModalBox {
    engine::GameObject* root = nullptr;
    engine::GameObject* box = nullptr;
    engine::GameObject* title = nullptr;
    engine::GameObject* message = nullptr;

    // The message ends `messageBottom` above the box's bottom edge, leaving room for the buttons.
    static ModalBox Build(engine::Transform* parent, const std::string& name, engine::Vector2 size, const std::string& titleTerm,
                          const std::string& messageTerm, float messageBottom, engine::Color shade);
};
