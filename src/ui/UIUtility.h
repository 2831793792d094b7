#pragma once
// Number, clock and colour texts of the newer screens.
#include <array>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Texture.h"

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
};

} // namespace BrelvoxNew
