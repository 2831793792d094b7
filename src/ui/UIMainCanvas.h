#pragma once
// The holder of the main UI canvas, its scaler and the top bar; other features read the scaler's
// reference resolution and place things against the top bar. The first one stays; a second
// removes itself.
#include "engine/Object.h"
#include "engine/SingleInstance.h"

namespace engine {
class Canvas;
class CanvasScaler;
class RectTransform;
} // namespace engine

class UIMainCanvas : public engine::Component {
public:
    static engine::SingleInstance<UIMainCanvas> instance;

    // The canvas draws straight to the screen, so there is no separate UI camera.
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::CanvasScaler> scaler;
    engine::Handle<engine::RectTransform> topBar;

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
