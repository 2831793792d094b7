#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/Application.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    Seen now{uiScaleMode, referenceResolution, matchWidthOrHeight, scaleFactor, Screen::width, Screen::height};
    if (computed_ != 0 && now == seen_) return computed_;
    seen_ = now;
    computed_ = Compute();
    return computed_;
}

float CanvasScaler::Compute() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::width <= 0 || Screen::height <= 0) return 1;
    float logW = std::log2(static_cast<float>(Screen::width) / referenceResolution.x);
    float logH = std::log2(static_cast<float>(Screen::height) / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    return std::pow(2.0f, logW + (logH - logW) * m);
}

} // namespace engine
