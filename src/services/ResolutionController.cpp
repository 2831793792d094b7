#include "services/ResolutionController.h"

#include <string>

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
bool ValidOrientation(int32_t v) { return v >= 0 && v <= 4; }

bool LandscapeOrientation(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

// The window's own size: the screen the game draws at is the render target, which a lower level
// makes smaller than the window.
int32_t WindowWidth() { return Screen::WindowWidth(); }
int32_t WindowHeight() { return Screen::WindowHeight(); }

} // namespace

void ResolutionController::RefreshResolutionFromStoredSettings() {
    SetResolution(static_cast<ResolutionSize>(StoredOr(kResolutionSetting, 0, ValidLevel)));
}

void ResolutionController::RefreshOrientationFromStoredSettings() {
    const int32_t stored = StoredOr(kOrientationSetting, 0, ValidOrientation);
    if (stored == 0) return;
    CurrentOrientation = static_cast<ScreenOrientation>(stored);
    Screen::orientation = CurrentOrientation;
    CheckOrientationWithResolution();
}

void ResolutionController::SetResolution(ResolutionSize size) {
    if (!HasResolutionBeenSet) {
        BaseResolution = {WindowWidth(), WindowHeight(), 60};
        engine::Debug::Log("Setting Resolution to W:" + std::to_string(BaseResolution.width) +
                           " H:" + std::to_string(BaseResolution.height));
        HasResolutionBeenSet = true;
    }
    const float share = static_cast<float>(kPercent[static_cast<int32_t>(size)]) / 100.0f;
    // Each side's product cut to a whole number, by the one rule the screen's drawn size follows.
    renderWidth_ = Screen::ScaledSide(BaseResolution.width, share);
    renderHeight_ = Screen::ScaledSide(BaseResolution.height, share);
    // The desktop window keeps its size (a phone would switch its display mode): the game draws
    // into a target of that share of the window and the window scales it up, also after a resize.
    Screen::SetRenderScale(share);
    CheckOrientationWithResolution();
    ResolutionChanged.Invoke();
    CurrentResolution = size;
    engine::PlayerPrefs::SetInt(kResolutionSetting, static_cast<int32_t>(size));
    engine::PlayerPrefs::Save();
}

void ResolutionController::CheckOrientationWithResolution() {
    const int32_t w = WindowWidth(), h = WindowHeight();
    if (w <= 0 || h <= 0) return;
    // The screen's orientation (the window's shape, unless the start-up check turned it upright).
    const bool landscape = LandscapeOrientation(Screen::orientation);
    if (landscape && w < h) engine::Debug::Log("HEIGH GREATER THAN WIDTH");
    if ((landscape && w < h) || (!landscape && h < w)) Screen::SetResolution(h, w, Screen::fullScreen);
}

void ResolutionController::ToggleOrientation() {
    const bool landscape = LandscapeOrientation(Screen::orientation);
    CurrentOrientation = landscape ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    Screen::orientation = CurrentOrientation;
    const int32_t w = WindowWidth(), h = WindowHeight();
    // Portrait wants the height to be the larger side, landscape the width.
    const int32_t first = landscape ? w : h, second = landscape ? h : w;
    if (second < first) Screen::SetResolution(h, w, Screen::fullScreen);
    engine::PlayerPrefs::SetInt(kOrientationSetting, static_cast<int32_t>(CurrentOrientation));
    engine::PlayerPrefs::Save();
}

bool ResolutionController::IsLandscape() { return LandscapeOrientation(Screen::orientation); }

void ResolutionController::ResetForTests() {
    BaseResolution = {0, 0, 0};
    HasResolutionBeenSet = false;
    CurrentResolution = ResolutionSize::High;
    CurrentOrientation = ScreenOrientation::Portrait;
    ResolutionChanged.Clear();
    renderWidth_ = renderHeight_ = 0;
}
