#pragma once
// The base of every legacy immediate-mode popup: plain data plus drawing code. The feature that
// makes a popup fills in its rectangles and texts, hands it to PopupViewController::ShowPopup, and
// the queue draws it in every GUI pass (DrawView) until it marks itself complete. Popups are
// shared objects: the queue holds them, and the tweens of their entry animation hold their
// rectangles, so nothing ever reaches a popup that has gone.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ResourceManager.h"
#include "engine/Gui.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "ui/TweenRect.h"

class PopupView {
public:
    virtual ~PopupView() = default;

    // The screen left, right, above and below the popup's panel (empty until CalcOutsideRects).
    std::optional<std::array<engine::Rect, 4>> OutsideRects;
    bool popUpComplete = false;  // set when done; the queue then takes it away
    bool introAnimationsFired = false;
    bool customAnimations = false;  // the popup runs CustomAnimations instead of the standard entry
    std::optional<ResourceManager::AudioLabel> popupJingle;
    // The parts that fly in; each ends its entry exactly where it stood, at full opacity.
    std::vector<std::shared_ptr<TweenRect>> animationRects;
    float animationSpeed = 0.2f;
    float animationDistance = -1;  // below 0: a tenth of the screen height, fixed at the first entry
    bool animationDirectionUP = true;
    engine::Ease animationTween = engine::Ease::OutCubic;

    virtual void DrawView() {}
    virtual void Cleanup() {}
    virtual void CustomAnimations() {}

    // One pass of the queue: starts the entry once, then draws.
    void baseDrawView();
    void baseCleanup();
    // The standard entry: the jingle, then every part slides in by animationDistance and fades in.
    void IntroAnimations();
    void CalcOutsideRects(engine::Rect popUpSize);
    // An invisible button over each outside rectangle; true when one took a tap in this pass.
    bool ButtonOutsideRects();

protected:
    // The look the legacy popups share, each part at its own opacity: the dark panel (a 95 %
    // black picture inside a white border), a text, and a button picture with its label, which
    // reports a tap only once `ready`.
    static void DrawPanel(const TweenRect& r);
    static void DrawText(const TweenRect& r, const std::string& text, const engine::GUIStyle& style);
    static bool DrawButton(const TweenRect& r, const std::string& label, const engine::GUIStyle& style,
                           const std::string& picture, bool ready);
};
