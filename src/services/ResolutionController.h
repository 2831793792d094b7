#pragma once
// The screen's resolution level and orientation, kept in the stored settings "ResolutionSetting"
// (ResolutionSize's number) and "OrientationSetting" (engine::ScreenOrientation's number); a
// stored value out of range reads as the default, with a log line. A level is the share of the
// window's pixels the game draws at: the window draws the game into a render target that much
// smaller and scales it up to the window (engine::Screen::SetRenderScale), so a lower level draws
// fewer pixels. The orientation turns the window; the stored one is written but not applied at
// start (the start-up check keeps the game portrait).
#include <cstdint>

#include "engine/Application.h"
#include "engine/Delegate.h"

class ResolutionController {
public:
    enum class ResolutionSize : int32_t { High = 0, Low = 1, Medium = 2 };
    static constexpr const char* kResolutionSetting = "ResolutionSetting";
    static constexpr const char* kOrientationSetting = "OrientationSetting";
    static constexpr const char* ResolutionSettingString = kResolutionSetting;
    static constexpr const char* OrientationSettingString = kOrientationSetting;

    struct Resolution {
        int32_t width = 0, height = 0, refreshRate = 0;
    };
    // The screen's size at the first level change of the run: the 100 % reference.
    static inline Resolution BaseResolution{0, 0, 0};
    static inline bool HasResolutionBeenSet = false;
    static inline ResolutionSize CurrentResolution = ResolutionSize::High;
    static inline engine::ScreenOrientation CurrentOrientation = engine::ScreenOrientation::Portrait;
    // Raised after every level change; the legacy frame lays out again.
    static inline engine::Event<> ResolutionChanged{};

    // Applies the stored level through SetResolution (High when none is stored, which stores 0);
    // called once the save has loaded.
    static void RefreshResolutionFromStoredSettings();
    // Applies a stored orientation (0 or none leaves it as it is); nothing calls it at start.
    static void RefreshOrientationFromStoredSettings();
    // High 100 %, Medium 50 %, Low 25 % of BaseResolution; stores the level.
    static void SetResolution(ResolutionSize size);
    // Portrait and landscape-left in turn: the window's width and height swap when they disagree
    // with the new orientation; stores the orientation.
    static void ToggleOrientation();
    static bool IsLandscape();
    // The size the game draws at under the current level (0 x 0 before any level was set).
    static int32_t RenderWidth() { return renderWidth_; }
    static int32_t RenderHeight() { return renderHeight_; }

    static void ResetForTests();

private:
    // Swaps the screen's sides when they disagree with the orientation.
    static void CheckOrientationWithResolution();
    static inline int32_t renderWidth_ = 0, renderHeight_ = 0;
};
