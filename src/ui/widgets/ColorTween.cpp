#include "ui/widgets/ColorTween.h"

#include <memory>
#include <optional>

#include "engine/ui/Graphic.h"

using namespace engine;

namespace ColorTween {

int Run(GameObject* owner, Handle<Graphic> graphic, Color to, float seconds, Ease ease, std::function<void()> onComplete) {
    // The start colour is read at the first step, as the other tweens read theirs.
    auto from = std::make_shared<std::optional<Color>>();
    return Tween::Value(owner, 0.0f, 1.0f, seconds)
        .setEase(ease)
        .setOnUpdate([graphic, to, from](float t) {
            Graphic* g = graphic.get();
            if (!g) return;
            if (!*from) *from = g->color;
            g->color = engine::Lerp(**from, to, t);
        })
        .setOnComplete(std::move(onComplete))
        .id();
}

} // namespace ColorTween
