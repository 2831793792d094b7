#include "ui/mainGUI.h"

#include <algorithm>

#include "core/StandInCalls.h"
#include "engine/Application.h"
#include "engine/ui/RectTransform.h"
#include "mining/TapClickArea.h"
#include "ui/UIHUDController.h"

void mainGUI::returnToDefaultGUI() { TW_STAND_IN("mainGUI.returnToDefaultGUI"); }

engine::Rect mainGUI::TouchClickLocation() {
    TW_STAND_IN("mainGUI.TouchClickLocation");
    if (TapClickArea* tap = TapClickArea::s_instance.get()) return tap->area;
    const auto w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    return {0.1f * w, 0.25f * h, 0.8f * w, 0.5f * h};
}

engine::Rect mainGUI::baseButton1_imgLoc() {
    TW_STAND_IN("mainGUI.baseButton1_imgLoc");
    if (UIHUDController* hud = UIHUDController::Instance.get())
        if (hud->invLoc) return hud->invLoc->ScreenRectTopLeft();
    const float side = static_cast<float>(std::min(engine::Screen::width, engine::Screen::height)) / 6.0f;
    return {0, static_cast<float>(engine::Screen::height) - side, side, side};
}
