#pragma once
// The look of the screens the local platform services put over the game (the placeholder video,
// the social network's login, the saved-games picker): each on a canvas of its own above every
// game canvas, kept across scene loads, over a dark shade that takes every tap behind it. Built
// in code, main thread only.
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace platform::screen {

// The screen's root: its canvas (540 x 960 reference), its raycaster and the shade.
engine::GameObject* Open(const std::string& name);
// A rectangle of a colour, its centre `at` from its parent's centre.
engine::GameObject* Box(engine::Transform* parent, const std::string& name, engine::Color color, engine::Vector2 size,
                        engine::Vector2 at);
// A centred text filling `on`.
engine::GameObject* Label(engine::GameObject* on, const std::string& text, int size);
// A button with its label; the object is named after the label unless `name` says otherwise.
engine::GameObject* Button(engine::Transform* parent, const std::string& label, engine::Vector2 size, engine::Vector2 at,
                           std::function<void()> onClick, const std::string& name = "");

// The back key does `close` while the screen is up (the screen's own close or cancel button).
void CloseOnBack(engine::GameObject* root, std::function<void()> close);

inline constexpr engine::Color kButtonColor{0.25f, 0.45f, 0.8f, 1};

} // namespace platform::screen
