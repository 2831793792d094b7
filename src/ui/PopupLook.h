#pragma once
// The placeholder look that the popups of the screen layer and of the features share.
#include "engine/Math.h"

namespace engine {
class Text;
}

namespace PopupLook {
inline constexpr engine::Color kPanel{0.16f, 0.17f, 0.22f, 1};
inline constexpr engine::Color kShade{0, 0, 0, 0.6f};  // behind the box, takes its taps
inline constexpr engine::Color kOk{0.22f, 0.6f, 0.3f, 1};
inline constexpr engine::Color kCancel{0.6f, 0.25f, 0.22f, 1};
// A price's label on a coloured button or row (green, pink, red): light tints, which read on every
// one of them where plain red and green vanished into the button.
inline constexpr engine::Color kPriceShort{1, 0.72f, 0.68f, 1};  // more than the player holds
inline constexpr engine::Color kPriceFree{0.72f, 1, 0.72f, 1};
// A progress bar with a white label over it, filling and full: dark enough for the letters to read
// where the bar has reached them, where light blue and green fills hid them.
inline constexpr engine::Color kBarFilling{0.2f, 0.42f, 0.75f, 1};
inline constexpr engine::Color kBarFull{0.18f, 0.55f, 0.28f, 1};
// More than the player holds, on a light or bright button (a green one), where the light tint
// vanished into it.
inline constexpr engine::Color kPriceShortDeep{0.36f, 0, 0.02f, 1};
constexpr bool IsPriceShort(engine::Color c) {
    for (const engine::Color s : {kPriceShort, kPriceShortDeep})
        if (c.r == s.r && c.g == s.g && c.b == s.b) return true;
    return false;
}

// How well two colours read against each other: the ratio of their relative luminances (1 to 21;
// large text wants 3 at least).
float Contrast(engine::Color a, engine::Color b);
// The short price's colour that reads best over a background.
engine::Color PriceShortOn(engine::Color back);
// The same for a label, over the first picture under it (its button, its row).
engine::Color PriceShortFor(const engine::Text& label);
} // namespace PopupLook
