#pragma once
// The placeholder look that the popups of the screen layer and of the features share.
#include "engine/Math.h"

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
} // namespace PopupLook
