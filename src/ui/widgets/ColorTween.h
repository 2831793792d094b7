#pragma once
// A colour tween of one graphic, owned by an object of the caller's (so it dies with that object),
// from the graphic's colour when it starts. The blend stays between the two colours, so an elastic
// ease holds at the target colour while its value overshoots.
#include <functional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class Graphic;
}

namespace ColorTween {

// Returns the tween's id.
int Run(engine::GameObject* owner, engine::Handle<engine::Graphic> graphic, engine::Color to, float seconds,
        engine::Ease ease, std::function<void()> onComplete);

} // namespace ColorTween
