/*
 * Compares width over height with two inclusive limits: 1080x2400 gives 0.45 and raises the narrow
 * event, 1536x2048 gives 0.75 and the tablet one.
 */
#include "ui/widgets/UIAspectRatioAdjustHelper.h"

#include "engine/Application.h"

using engine::Screen;

void UIAspectRatioAdjustHelper::Awake() {
    if (OnAwake) CheckForAdjustment();
}

void UIAspectRatioAdjustHelper::CheckForAdjustment() {
    const float ratio = static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
    if (ratio <= NarrowAspectRatio) OnNarrowAdjust.Invoke();
    else if (ratio >= TabletAspectRatio) OnTabletAdjust.Invoke();
}
