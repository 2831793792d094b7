#include "services/ResolutionController.h"

#include <string>

#include "core/StandInCalls.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

using engine::Screen;
using engine::ScreenOrientation;

namespace {

constexpr int32_t kPercent[] = {100, 25, 50};  // by ResolutionSize: High, Low, Medium

// A stored setting, or its default when it is out of range (a hand-edited or foreign file).
int32_t StoredOr(const char* key, int32_t fallback, bool (*valid)(int32_t)) {
    const int32_t stored = engine::PlayerPrefs::GetInt(key, fallback);
    if (valid(stored)) return stored;
    engine::Debug::LogWarning(std::string("Stored setting ") + key + " = " + std::to_string(stored) +
                              " is out of range; the default is used");
    return fallback;
}

bool ValidLevel(int32_t v) { return v >= 0 && v <= 2; }
bool ValidOrientation(int32_t v) {
    return v == static_cast<int32_t>(ScreenOrientation::Portrait) || v == static_cast<int32_t>(ScreenOrientation::LandscapeLeft);
}

} // namespace

void ResolutionController::ApplyStoredResolution() {
    CurrentResolution = static_cast<ResolutionSize>(StoredOr(kResolutionSetting, 0, ValidLevel));
    const auto orientation = static_cast<ScreenOrientation>(
        StoredOr(kOrientationSetting, static_cast<int32_t>(ScreenOrientation::Portrait), ValidOrientation));
    if (orientation != CurrentOrientation) ApplyOrientation(orientation);
}

void ResolutionController::SetResolution(ResolutionSize size) {
    if (nativeWidth_ == 0) {
        nativeWidth_ = Screen::width;
        nativeHeight_ = Screen::height;
    }
    const int32_t percent = kPercent[static_cast<int32_t>(size)];
    TW_STAND_IN("ResolutionController.SetResolution", std::to_string(percent));
    renderWidth_ = nativeWidth_ * percent / 100;
    renderHeight_ = nativeHeight_ * percent / 100;
    CurrentResolution = size;
    engine::PlayerPrefs::SetInt(kResolutionSetting, static_cast<int32_t>(size));
    ResolutionChanged.Invoke();
}

void ResolutionController::ToggleOrientation() {
    const auto next = CurrentOrientation == ScreenOrientation::Portrait ? ScreenOrientation::LandscapeLeft
                                                                        : ScreenOrientation::Portrait;
    ApplyOrientation(next);
    engine::PlayerPrefs::SetInt(kOrientationSetting, static_cast<int32_t>(next));
}

void ResolutionController::ApplyOrientation(ScreenOrientation orientation) {
    CurrentOrientation = orientation;
    const bool landscape = orientation == ScreenOrientation::LandscapeLeft;
    if ((Screen::width > Screen::height) != landscape && Screen::width > 0 && Screen::height > 0)
        Screen::SetResolution(Screen::height, Screen::width, Screen::fullScreen);
}

void ResolutionController::ResetForTests() {
    CurrentResolution = ResolutionSize::High;
    CurrentOrientation = ScreenOrientation::Portrait;
    ResolutionChanged.Clear();
    nativeWidth_ = nativeHeight_ = renderWidth_ = renderHeight_ = 0;
}
