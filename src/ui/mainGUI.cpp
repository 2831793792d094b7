#include "ui/mainGUI.h"

#include "core/StandInCalls.h"
#include "engine/Application.h"
#include "mining/TapClickArea.h"

void mainGUI::returnToDefaultGUI() { TW_STAND_IN("mainGUI.returnToDefaultGUI"); }

engine::Rect mainGUI::TouchClickLocation() {
    TW_STAND_IN("mainGUI.TouchClickLocation");
    if (TapClickArea* tap = TapClickArea::s_instance.get()) return tap->area;
    const auto w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    return {0.1f * w, 0.25f * h, 0.8f * w, 0.5f * h};
}
