/*
 * Picks a readable colour for a price the player can't afford by comparing luminance contrast with
 * the background.
 */
#include "ui/PopupLook.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace PopupLook {

namespace {
float Luminance(engine::Color c) {
    // Undoes the sRGB curve, since the weights below apply to linear light.
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
} // namespace

float Contrast(engine::Color a, engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    // White on black gives 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color PriceShortOn(engine::Color back) {
    return Contrast(kPriceShort, back) >= Contrast(kPriceShortDeep, back) ? kPriceShort : kPriceShortDeep;
}

engine::Color PriceShortFor(const engine::Text& label) {
    // Starts at the parent and skips pictures at half opacity or less.
    for (const engine::Transform* t = label.transform()->parent(); t; t = t->parent())
        if (const auto* image = t->gameObject()->GetComponent<engine::Image>(); image && image->color.a > 0.5f)
            return PriceShortOn(image->color);
    return kPriceShort;
}

} // namespace PopupLook
