#pragma once
// The screen's resolution level and orientation, kept in the stored settings "ResolutionSetting"
// (ResolutionSize's number) and "OrientationSetting" (engine::ScreenOrientation's number); a
// stored value out of range reads as the default, with a log line. A stand-in still: a level
// only sets the size the game would render at (RenderSize, the first call's screen size scaled),
// since the desktop window keeps its pixels; the orientation turns the window.
#include <cstdint>

#include "engine/Application.h"
#include "engine/Delegate.h"

class ResolutionController {
public:
    enum class ResolutionSize : int32_t { High = 0, Low = 1, Medium = 2 };
    static constexpr const char* kResolutionSetting = "ResolutionSetting";
    static constexpr const char* kOrientationSetting = "OrientationSetting";

    static inline ResolutionSize CurrentResolution = ResolutionSize::High;
    static inline engine::ScreenOrientation CurrentOrientation = engine::ScreenOrientation::Portrait;
    // Raised after the player changes the resolution setting; the legacy frame lays out again.
    static inline engine::Event<> ResolutionChanged{};

    // Re-applies the stored choices (High and portrait when none are stored).
    static void ApplyStoredResolution();
    // High 100 %, Medium 50 %, Low 25 % of the native size (the screen's size at the first call).
    static void SetResolution(ResolutionSize size);
    // Portrait and landscape-left in turn: the window's width and height swap when they disagree
    // with the new orientation.
    static void ToggleOrientation();
    // The size the game renders at under the current level (0 x 0 before any level was set).
    static int32_t RenderWidth() { return renderWidth_; }
    static int32_t RenderHeight() { return renderHeight_; }

    static void ResetForTests();

private:
    static void ApplyOrientation(engine::ScreenOrientation orientation);
    static inline int32_t nativeWidth_ = 0, nativeHeight_ = 0, renderWidth_ = 0, renderHeight_ = 0;
};
