#pragma once
// Swings an element sideways by `distance` and back, half a second each way, for as long as the
// component lives.
#include <optional>

#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class RectTransform;
}

class UIOscillateSprite : public engine::Component {
public:
    static constexpr float kSwingSeconds = 0.5f;

    engine::Handle<engine::RectTransform> RectToMove;
    float distance = 10;
    engine::Ease tweenEasing = engine::Ease::InOutSine;

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::optional<int> tweenID;
};
