#pragma once
// Scales a root canvas so that a layout made for a reference resolution fits the screen: by the
// width, by the height, or between them (matchWidthOrHeight 0 = width, 1 = height), averaged in
// log space, so a screen twice as wide and half as tall keeps the reference scale.
#include "engine/Object.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{540, 960};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // for ConstantPixelSize

    float ComputeScaleFactor() const;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace engine
