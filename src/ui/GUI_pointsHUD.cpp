/*
 * Keeps a list of short texts that rise and fade, and draws them in OnGUI. displayPickPlus picks a
 * spot, a colour and a style, adds an entry, and starts two tweens on the entry's rectangle; OnGUI
 * reads the moving rectangle and drops entries whose alpha has reached 0. Entries point at the
 * three style members instead of owning a style, so a change of font size or colour also reaches
 * numbers already on screen. UpdateFonts has to run before the first number, and Awake sees to
 * that.
 */
#include "ui/GUI_pointsHUD.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "services/ResolutionController.h"
#include "ui/GUIUtil.h"
#include "ui/GUIextensions.h"

using namespace engine;

engine::SingleInstance<GUI_pointsHUD> GUI_pointsHUD::Instance;

namespace {

float ScreenWGUIPointsHUD() { return static_cast<float>(Screen::width); }
float ScreenHGUIPointsHUD() { return static_cast<float>(Screen::height); }

// With 64 and 576 as the bounds, a draw of 0.25 gives 192.
float RandomIn(float min, float max) { return min + Random::value() * (max - min); }

} // namespace

// Starts with the whole screen in portrait proportions, so there is a usable range before
// SetupDimensions supplies the real area.
GUI_pointsHUD::GUI_pointsHUD()
    : SPAWN_RANGE_X_MIN(ScreenWGUIPointsHUD() * 0.1f),
      SPAWN_RANGE_X_MAX(ScreenWGUIPointsHUD() * 0.9f),
      SPAWN_RANGE_Y_MIN(ScreenHGUIPointsHUD() * 0.3f),
      SPAWN_RANGE_Y_MAX(ScreenHGUIPointsHUD() * 0.7f) {}

void GUI_pointsHUD::Awake() {
    Instance.ClaimLast(this);
    guiDepth = kDepth;
    // Sets stylesReady_, without which displayPickPlus drops its numbers.
    UpdateFonts({0, 0, ScreenWGUIPointsHUD(), ScreenHGUIPointsHUD()});
}

void GUI_pointsHUD::OnDestroy() { Instance.Release(this); }

// Scales by the shorter side, against 640 in portrait and 1136 in landscape. A 540 x 960 area
// gives sizes 25, 30 and 37; a 1280 x 720 one gives 19 for normal numbers.
void GUI_pointsHUD::UpdateFonts(Rect displayArea) {
    const float shorter = std::min(displayArea.width, displayArea.height);
    const float reference = displayArea.width <= displayArea.height ? 640.0f : 1136.0f;
    auto sized = [&](float atReference) {
        // Sizes are whole numbers, truncated.
        return static_cast<float>(engine::legacy::TruncToInt32(shorter / reference * atReference));
    };
    // Copies the base style afresh, so a changed font or colour there is picked up; the normal
    // colour is chosen again at the next number.
    normalStyle = GUIUtil::baseTextStyle;
    normalStyle.fontSize = sized(30);
    normalStyle.alignment = TextAlign::MiddleCenter;
    normalStyle.wordWrap = false;  // overflows its 1 x 1 rectangle: centred on the point
    normalStyle.clipping = false;
    // The other two styles are copied after the alignment and overflow settings, which they need
    // as well. Moving the copy up would leave them clipped and left-aligned.
    trueSwingStyle = normalStyle;
    trueSwingStyle.textColor = {1, 0.92f, 0.016f, 1};
    trueSwingStyle.fontSize = sized(36);
    criticalStyle = normalStyle;
    criticalStyle.textColor = {1, 0.5f, 0, 1};
    criticalStyle.fontSize = sized(44);
    stylesReady_ = true;
}

// At the High resolution level numbers spread over the given area, at other levels over the whole
// screen. The fonts are sized from the same rectangle as the range. An area at x 100, 800 wide,
// gives 180 to 820.
void GUI_pointsHUD::SetupDimensions(Rect displayArea) {
    const float yMin = GUIextensions::IsLandscape ? 0.2f : 0.3f;
    const float yMax = GUIextensions::IsLandscape ? 0.8f : 0.7f;
    if (ResolutionController::CurrentResolution == ResolutionController::ResolutionSize::High) {
        SPAWN_RANGE_X_MIN = displayArea.x + 0.1f * displayArea.width;
        SPAWN_RANGE_X_MAX = displayArea.xMax() - 0.1f * displayArea.width;
        // Measured from the top of the screen, not from the area's top.
        SPAWN_RANGE_Y_MIN = yMin * displayArea.height;
        SPAWN_RANGE_Y_MAX = yMax * displayArea.height;
        UpdateFonts(displayArea);
    } else {
        SPAWN_RANGE_X_MIN = 0.1f * ScreenWGUIPointsHUD();
        SPAWN_RANGE_X_MAX = 0.9f * ScreenWGUIPointsHUD();
        SPAWN_RANGE_Y_MIN = yMin * ScreenHGUIPointsHUD();
        SPAWN_RANGE_Y_MAX = yMax * ScreenHGUIPointsHUD();
        UpdateFonts({0, 0, ScreenWGUIPointsHUD(), ScreenHGUIPointsHUD()});
    }
}

void GUI_pointsHUD::displayPickPlus(std::string pickString, bool trueSwing, bool crit,
                                    std::optional<Vector2> p_overridePosition, float p_tweenTime) {
    // SuffixifyDouble writes amounts below 1 as "0", so such a gain shows nothing.
    if (!stylesReady_ || pickString.empty() || pickString == "0") return;
    Vector2 at;
    if (p_overridePosition) {
        // std::clamp is undefined when the upper bound is below the lower one; the inner max turns
        // such a range into the single point SPAWN_RANGE_X_MIN.
        at = {std::clamp(p_overridePosition->x, SPAWN_RANGE_X_MIN, std::max(SPAWN_RANGE_X_MIN, SPAWN_RANGE_X_MAX)),
              p_overridePosition->y};
    } else {
        at = {RandomIn(SPAWN_RANGE_X_MIN, SPAWN_RANGE_X_MAX), RandomIn(SPAWN_RANGE_Y_MIN, SPAWN_RANGE_Y_MAX)};
        pickString = "+" + pickString;
    }
    // Shared between the list entry and the tweens, because the two let go of it at different
    // times.
    auto rect = std::make_shared<engine::TweenRect>();
    rect->rect = {at.x, at.y, 1, 1};

    // The colour goes on the shared style, so it applies to every normal number in flight. It is
    // chosen before the style, so a critical hit still turns the wheel.
    if (PickaxeController::ActivePickaxe == Pickaxe::Rainbow) normalStyle.textColor = rainbowColorCycle();
    else if (PickaxeController::ActivePickaxe == Pickaxe::XmasTree && PickaxePowerController::IsActive)
        normalStyle.textColor = xmasColorCycle();
    else normalStyle.textColor = DefaultColor;

    // A critical hit takes precedence over a true swing. The pointer refers to a member of this
    // object, so the styles must be changed in place and not moved elsewhere.
    const GUIStyle* style = crit ? &criticalStyle : trueSwing ? &trueSwingStyle : &normalStyle;
    HUD_list.push_back({rect, std::move(pickString), style});

    // Screen y grows downwards, so rising means subtracting: 192 pixels on a 960 high screen.
    const float rise = 0.2f * ScreenHGUIPointsHUD();
    Tween::Move(gameObject(), rect, {at.x, at.y - rise}, p_tweenTime);
    // With the default time of 1 s the fade runs from 0.5 s to 0.75 s. The entry is then removed,
    // and the last quarter of the rise is not seen.
    Tween::Alpha(gameObject(), rect, 0.0f, p_tweenTime * 0.25f).setDelay(p_tweenTime * 0.5f);
}

Color GUI_pointsHUD::rainbowColorCycle() {
    const Color c = rainbowColorWheel[static_cast<size_t>(rainbowColorTracker)];
    // Advances after reading and wraps from 6 to 0, so the index stays inside the wheel.
    rainbowColorTracker = (rainbowColorTracker + 1) % static_cast<int32_t>(rainbowColorWheel.size());
    return c;
}

Color GUI_pointsHUD::xmasColorCycle() {
    const Color c = xmasColorWheel[static_cast<size_t>(xmasColorTracker)];
    xmasColorTracker = (xmasColorTracker + 1) % static_cast<int32_t>(xmasColorWheel.size());
    return c;
}

void GUI_pointsHUD::SetColor(Color colorToSet) {
    // The colour shows from the next number on, when displayPickPlus copies DefaultColor into the
    // normal style, unless a colour wheel is in use. Without an instance the call has no effect.
    if (Instance) Instance->DefaultColor = colorToSet;
}

void GUI_pointsHUD::ResetColor() {
    if (Instance) Instance->DefaultColor = Color::White();
}

void GUI_pointsHUD::OnGUI() {
    Gui::depth = kDepth;
    const Color tint = Gui::color;
    for (const auto& entry : HUD_list) {
        // Faded entries can still be in the list here, since they are erased on the repaint pass.
        if (entry.TweenRect->alpha == 0.0f) continue;
        Gui::color = {tint.r, tint.g, tint.b, tint.a * entry.TweenRect->alpha};
        // The text overflows its 1 x 1 rectangle on every side, centred on it; labels here wrap
        // at their rectangle's width, so the label gets the measured size around that centre.
        const Rect& r = entry.TweenRect->rect;
        const Vector2 size = entry.style->CalcSize(entry.text);
        const Vector2 centre = r.center();
        // A rectangle at 200, 300 has its centre at 200.5, 300.5; text measuring 60 x 20 is then
        // drawn from 170.5, 290.5.
        Gui::Label({centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, entry.text, *entry.style);
    }
    // Restored before leaving, so the last number's fade does not carry over into whatever is
    // drawn next.
    Gui::color = tint;
    // Both passes draw the same list; the faded ones go after the drawing pass.
    if (Gui::IsRepaint())
        std::erase_if(HUD_list, [](const pointHUD& e) { return e.TweenRect->alpha == 0.0f; });
}
