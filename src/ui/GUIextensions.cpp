#include "ui/GUIextensions.h"

#include <algorithm>
#include <cmath>

#include "core/TimerController.h"
#include "engine/Application.h"
#include "engine/LegacyArithmetic.h"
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

void GUIextensions::OnDestroy() {
    Instance.Release(this);
}

void GUIextensions::Start() {
    lastWidth = engine::Screen::width;
    lastHeight = engine::Screen::height;
    TimerController::AddStartTimer("ResizeCheckMobile", 1.0f, MOBILE_SCREEN_CHECK_FREQ, true,
                                   engine::Action(this, &GUIextensions::ResizeCheckMobile));
}

void GUIextensions::ResizeCheckMobile() {
    if (engine::Screen::width == lastWidth && engine::Screen::height == lastHeight) return;
    lastWidth = engine::Screen::width;
    lastHeight = engine::Screen::height;
    ScreenRescaled.Invoke();
}

void GUIextensions::ResizeCheck() {
    int w = engine::Screen::width, h = engine::Screen::height;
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
        auto o = engine::Screen::orientation;
        if (o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight)
            IsLandscape = true;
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
    desiredWidth = engine::legacy::TruncToInt32(static_cast<float>(h) * aspectRatioFloats.at(k));
    desiredHeight = h;
    engine::Screen::SetResolution(desiredWidth, h, false);
    lastWidth = desiredWidth;
    lastHeight = h;
    if (h < desiredWidth && !IsLandscape) {
        ChangeOrientation(true);
    } else if (h >= desiredWidth && IsLandscape) {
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
