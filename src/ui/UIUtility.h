#pragma once
// Number, clock and colour texts of the newer screens.
#include <array>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace BrelvoxNew {

class UIUtility {
public:
    static std::string Suffixify(double num);
    static int32_t NumOfDigits(double num);
    static std::string SecondsToClockString(int32_t totalSeconds, bool addSpace);
    static std::string SecondsToTimeCharString(int32_t totalSeconds, bool capitalize, bool longSuffix, bool hideSeconds,
                                               const std::string& richStyle, const std::string& richStlyeClose);
    static std::array<int32_t, 3> TimeArrayFromSeconds(int32_t totalSeconds);
    static engine::Color HexToColor(const std::string& hex);
    static std::shared_ptr<engine::Texture2D> RotateTexture(const engine::Texture2D& input);
    // The position of `from` in the anchored coordinates of `to` (the tutorials place their
    // pointing finger with it).
    static engine::Vector2 SwitchToRectTransform(const engine::RectTransform& from, const engine::RectTransform& to);
    // The player is typing: the selected UI element is a text input field.
    static bool IsUIElementActive();
};

} // namespace BrelvoxNew

