#pragma once
// The floating numbers of play: every tap, swing and laser hit, the picks earned while away and
// some pickaxe powers put a short "+amount" at a random spot of the tap area, which rises and
// fades. A normal hit, a true swing and a critical hit have their own styles; the Rainbow pickaxe
// (and the Xmas tree while its power runs) tint the normal numbers with a colour wheel.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Gui.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"

class GUI_pointsHUD : public engine::GuiBehaviour {
public:
    static engine::SingleInstance<GUI_pointsHUD> Instance;
    static constexpr int kDepth = 7;  // the legacy frame's under-layer

    struct pointHUD {
        std::shared_ptr<engine::TweenRect> TweenRect;
        std::string text;
        const engine::GUIStyle* style = nullptr;
    };

    float SPAWN_RANGE_X_MIN, SPAWN_RANGE_X_MAX, SPAWN_RANGE_Y_MIN, SPAWN_RANGE_Y_MAX;
    std::vector<pointHUD> HUD_list;
    engine::GUIStyle normalStyle, trueSwingStyle, criticalStyle;

    static constexpr std::array<engine::Color, 7> rainbowColorWheel{{
        {1, 0, 0, 1},
        {1, 127 / 255.0f, 0, 1},
        {1, 1, 0, 1},
        {0, 1, 0, 1},
        {0, 0, 1, 1},
        {75 / 255.0f, 0, 130 / 255.0f, 1},
        {148 / 255.0f, 0, 211 / 255.0f, 1},
    }};
    static constexpr std::array<engine::Color, 2> xmasColorWheel{{{1, 0, 0, 1}, {0, 1, 0, 1}}};
    int32_t rainbowColorTracker = 0;
    int32_t xmasColorTracker = 0;
    engine::Color DefaultColor = engine::Color::White();

    GUI_pointsHUD();

    // Adds a floating number. Without an override position the number gets a leading "+" and a
    // random spot of the spawn area; with one only its x is kept inside the area.
    void displayPickPlus(std::string pickString, bool trueSwing, bool crit,
                         std::optional<engine::Vector2> p_overridePosition = std::nullopt, float p_tweenTime = 1.0f);
    // The spawn area from the legacy frame's tap rectangle (screen pixels, top-left origin).
    void SetupDimensions(engine::Rect displayArea);
    void UpdateFonts(engine::Rect displayArea);
    engine::Color rainbowColorCycle();
    engine::Color xmasColorCycle();

    // The colour of normal numbers while an ability's boost lasts, and back to white.
    static void SetColor(engine::Color colorToSet);
    static void ResetColor();

    bool StylesReady() const { return stylesReady_; }

    void Awake() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    bool stylesReady_ = false;
};
