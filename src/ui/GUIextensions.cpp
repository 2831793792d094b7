#include "ui/GUIextensions.h"

#include <algorithm>
#include <cmath>

#include "core/TimerController.h"
#include "engine/Application.h"
#include "engine/LegacyArithmetic.h"
#include "services/ResolutionController.h"
#include "ui/GUIUtil.h"

using AR = GUIextensions::AspectRatio;

std::map<AR, float> GUIextensions::CamXOffsets = {{AR::LAND_5_4, -2.25f},  {AR::LAND_16_9, -2.25f},
                                                  {AR::LAND_16_10, -2.25f}, {AR::PORT_3_4, 0.0f},
                                                  {AR::PORT_9_16, 0.0f},    {AR::PORT_9_19p5, 0.0f}};
bool GUIextensions::IsLandscape = false;
bool GUIextensions::HasAutoAspectRatio = false;
AR GUIextensions::CurrentAspectRatio = AR::PORT_9_16;
int GUIextensions::desiredWidth = 0;
int GUIextensions::desiredHeight = 0;
engine::Event<> GUIextensions::ScreenRescaled;
engine::Event<> GUIextensions::ScreenLandscapeSwap;
engine::SingleInstance<GUIextensions> GUIextensions::Instance;

GUIextensions::GUIextensions()
    : aspectRatioFloats{{AR::LAND_5_4, 1.25f},  {AR::LAND_16_9, 1.78f}, {AR::LAND_16_10, 1.6f},
                        {AR::PORT_3_4, 0.75f},  {AR::PORT_9_16, 0.56f}, {AR::PORT_9_19p5, 0.4615f}} {}

void GUIextensions::Awake() {
    Instance.ClaimLast(this);
    desiredWidth = engine::Screen::width;
    desiredHeight = engine::Screen::height;
}

namespace {
// The checks look at the window's own size: a lower resolution level draws fewer pixels into the
// same window, which is no resize. The layout size is in drawn pixels, so it follows the level,
// and everything lays out again.
void FollowResolutionLevel() {
    GUIextensions::desiredWidth = engine::Screen::width;
    GUIextensions::desiredHeight = engine::Screen::height;
    GUIUtil::UpdateBaseTextStyleSize();
    GUIextensions::ScreenRescaled.Invoke();
}
} // namespace

void GUIextensions::OnDestroy() {
    ResolutionController::ResolutionChanged.Remove(engine::Action(&FollowResolutionLevel));
    Instance.Release(this);
}

void GUIextensions::Start() {
    lastWidth = engine::Screen::WindowWidth();
    lastHeight = engine::Screen::WindowHeight();
    ResolutionController::ResolutionChanged.Remove(engine::Action(&FollowResolutionLevel));
    ResolutionController::ResolutionChanged.Add(engine::Action(&FollowResolutionLevel));
    // A window that opens wider than tall plays the landscape layout from the start, as one
    // dragged into that shape does; its size is left as it is.
    if (lastWidth > lastHeight && !IsLandscape) {
        CurrentAspectRatio = ClosestAspectRatio(static_cast<float>(lastWidth) / static_cast<float>(lastHeight), true);
        ChangeOrientation(true);
    }
    TimerController::AddStartTimer("ResizeCheckMobile", 1.0f, MOBILE_SCREEN_CHECK_FREQ, true,
                                   engine::Action(this, &GUIextensions::ResizeCheckMobile));
}

void GUIextensions::WatchWindowDrags() {
    watchesDrags = true;
    TimerController::AddStartTimer("ResizeCheck", SCREEN_CHECK_FREQ, SCREEN_CHECK_FREQ, true,
                                   engine::Action(this, &GUIextensions::ResizeCheck));
}

void GUIextensions::ResizeCheckMobile() {
    if (watchesDrags) return;  // the drag check snaps every change of a desktop window
    if (engine::Screen::WindowWidth() == lastWidth && engine::Screen::WindowHeight() == lastHeight) return;
    lastWidth = engine::Screen::WindowWidth();
    lastHeight = engine::Screen::WindowHeight();
    ScreenRescaled.Invoke();
}

void GUIextensions::ResizeCheck() {
    int w = engine::Screen::WindowWidth(), h = engine::Screen::WindowHeight();
    if (isDragging) {
        if (w == dragWidth && h == dragHeight) {
            isDragging = false;
            ScreenHasScaled(w, h);
        } else {
            dragWidth = w;
            dragHeight = h;
        }
        return;
    }
    if (w != lastWidth || h != lastHeight) {
        isDragging = true;
        dragWidth = w;
        dragHeight = h;
        // Through ChangeOrientation, so the layouts hear of it: set on its own, the landscape
        // flag left the HUD in its portrait layout after a drag into landscape (the snap then
        // found it landscape already and swapped nothing).
        auto o = engine::Screen::orientation;
        if (o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight)
            ChangeOrientation(true);
    }
}

AR GUIextensions::ClosestAspectRatio(float wanted) const { return ClosestAspectRatio(wanted, IsLandscape); }

AR GUIextensions::ClosestAspectRatio(float wanted, bool landscape) const {
    const auto& list = landscape ? LAND_RATIOS : PORT_RATIOS;
    AR best = list[0];
    float bestDist = std::fabs(aspectRatioFloats.at(best) - wanted);
    for (size_t i = 1; i < list.size(); ++i) {
        float d = std::fabs(aspectRatioFloats.at(list[i]) - wanted);
        if (d < bestDist) {
            best = list[i];
            bestDist = d;
        }
    }
    return best;
}

void GUIextensions::ScreenHasScaled(int newWidth, int newHeight) {
    int w = std::max(newWidth, MIN_DIMENSION);
    int h = std::max(newHeight, MIN_DIMENSION);
    float r = std::round(static_cast<float>(w) / static_cast<float>(h) * 100.0f) / 100.0f;
    // The shape the window was dragged to picks the classes: matched against the current
    // orientation's classes only, a portrait drag in landscape snapped to 5:4 and the window
    // could never be portrait again.
    AR k = ClosestAspectRatio(r, w > h);
    HasAutoAspectRatio = true;
    CurrentAspectRatio = k;
    // A window that already has the class's shape (its ratio rounds to the class's own) keeps its
    // width: 540 x 960 rounds to 0.56 like 9:16 itself, and snapping it to 537 x 960 made every
    // drag back to the start lose pixels.
    const float ratio = aspectRatioFloats.at(k);
    // Full screen keeps the screen's size, laid out by the nearest class: the window cannot take a
    // phone's shape there, and asking for one took the game out of full screen. Leaving it gives
    // the window its own size back, which the next check snaps.
    const bool fullScreen = engine::Screen::fullScreen;
    const int snapped = fullScreen || std::fabs(r - ratio) < 1e-4f ? w : engine::legacy::TruncToInt32(static_cast<float>(h) * ratio);
    if (!fullScreen) engine::Screen::SetResolution(snapped, h, false);
    lastWidth = snapped;
    lastHeight = h;
    // The legacy layer lays out in drawn pixels, which a lower resolution level makes fewer.
    const float scale = engine::Screen::RenderScale();
    desiredWidth = scale == 1.0f ? snapped : engine::Screen::ScaledSide(snapped, scale);
    desiredHeight = scale == 1.0f ? h : engine::Screen::ScaledSide(h, scale);
    if (h < snapped && !IsLandscape) {
        ChangeOrientation(true);
    } else if (h >= snapped && IsLandscape) {
        ChangeOrientation(false);
    }
    GUIUtil::UpdateBaseTextStyleSize();
    ScreenRescaled.Invoke();
}

void GUIextensions::ChangeOrientation(bool EnableLandscape) {
    if (IsLandscape == EnableLandscape) return;
    IsLandscape = EnableLandscape;
    GUIUtil::UpdateBaseTextStyleSize();
    ScreenLandscapeSwap.Invoke();
    ScreenRescaled.Invoke();
}

void GUIextensions::ResetForTests() {
    IsLandscape = false;
    HasAutoAspectRatio = false;
    CurrentAspectRatio = AR::PORT_9_16;
    desiredWidth = desiredHeight = 0;
    ScreenRescaled.Clear();
    ScreenLandscapeSwap.Clear();
    Instance.Reset();
}
