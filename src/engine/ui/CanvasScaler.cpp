/*
 * Turns the screen size and the scaler's settings into one scale factor, and keeps the last result
 * so that repeated calls with unchanged inputs cost only a comparison.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    Seen now{uiScaleMode, screenMatchMode, referenceResolution, matchWidthOrHeight, scaleFactor, widthShare, Screen::width, Screen::height};
    // Compute falls back to 1 when a size or constant scale isn't positive, so 0 is free to mark
    // an empty cache.
    if (computed_ != 0 && now == seen_) return computed_;
    seen_ = now;
    computed_ = Compute();
    return computed_;
}

CanvasScaler* CanvasScaler::AddFitting(GameObject* canvasRoot, Vector2 reference) {
    auto* scaler = canvasRoot->AddComponent<CanvasScaler>();
    scaler->referenceResolution = reference;
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    return scaler;
}

float CanvasScaler::Compute() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::width <= 0 || Screen::height <= 0) return 1;
    const float share = widthShare > 0 && widthShare <= 1 ? widthShare : 1;
    const float byWidth = static_cast<float>(Screen::width) * share / referenceResolution.x;
    const float byHeight = static_cast<float>(Screen::height) / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
    // With a 540 by 960 reference and full width share on a 1080 by 960 screen, the factors are 2
    // and 1 and their logs 1 and 0, so a match of 0.5 gives 2^0.5, about 1.41.
    float logW = std::log2(byWidth);
    float logH = std::log2(byHeight);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    return std::pow(2.0f, logW + (logH - logW) * m);
}

} // namespace engine
