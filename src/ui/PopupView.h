#pragma once
// The base of every legacy popup: plain data and drawing code that a feature makes (its
// constructor works out rectangles, styles and texts from the screen size) and hands to the
// popup queue (PopupViewController), which draws it in every pass of the immediate-mode GUI until
// the popup marks itself complete, then cleans it up.
//
// Popups are shared objects: the queue holds them, the tweens of their entry hold their
// rectangles, and anything that must call back into a popup later (an animation's completion)
// holds the popup too, so nothing ever reaches a popup that has gone. Main thread only.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ResourceManager.h"
#include "engine/Gui.h"
#include "engine/Math.h"
#include "engine/Tween.h"

class PopupView : public std::enable_shared_from_this<PopupView> {
public:
    using TweenRect = engine::TweenRect;

    virtual ~PopupView() = default;

    // The screen left, right, above and below the popup's panel; none until CalcOutsideRects.
    std::optional<std::array<engine::Rect, 4>> OutsideRects;
    bool popUpComplete = false;  // set when done; the queue then takes it away
    bool introAnimationsFired = false;
    // The popup runs its own entry animation (CustomAnimations) instead of the standard one.
    bool customAnimations = false;
    std::optional<ResourceManager::AudioLabel> popupJingle;
    // The parts that fly in; each ends its entry exactly where it stood, at full opacity.
    std::vector<std::shared_ptr<TweenRect>> animationRects;
    float animationSpeed = 0.2f;
    // Below 0: a tenth of the screen height, fixed at the first entry animation.
    float animationDistance = -1;
    bool animationDirectionUP = true;  // the parts come up from below
    engine::Ease animationTween = engine::Ease::OutCubic;

    // The popup's widgets and buttons, in the current pass.
    virtual void DrawView() {}
    // Lets go of what the popup holds when it leaves.
    virtual void Cleanup() {}
    // Starts the popup's own entry animation.
    virtual void CustomAnimations() {}
    // The back key while this popup shows: asks for the popup's own way out (its cancel or close
    // button, a tap outside), which its next pass takes (TakeBack; a tap outside does so by
    // itself). False for a popup that leaves by itself, and the key goes on to the screens.
    virtual bool OnBack();

    // One pass: marks the legacy layer busy, starts the entry animation the first time, draws.
    void baseDrawView();
    // The busy flag off, then the popup's own clean-up.
    void baseCleanup();
    // The standard entry: the jingle, then every part slides in from animationDistance away and
    // fades in.
    void IntroAnimations();
    void CalcOutsideRects(engine::Rect popUpSize);
    // An invisible button over each outside rectangle (left, right, above, below): true at the
    // first one tapped in this pass, false when none is or the rectangles were never worked out.
    bool ButtonOutsideRects() const;

    // The popup's own class without namespaces ("FlybyPopup").
    std::string ClassName() const;

protected:
    // True once after the back key came for this popup (OnBack's default asks for it).
    bool TakeBack() const { return std::exchange(backRequested_, false); }
    mutable bool backRequested_ = false;

protected:
    // The look the legacy popups share, each part at its own opacity: the dark panel (a 95 %
    // black picture inside a white border), a text, and a button picture with its label, which
    // reports a tap only once `ready`.
    static void DrawPanel(const TweenRect& r);
    static void DrawText(const TweenRect& r, const std::string& text, const engine::GUIStyle& style);
    static bool DrawButton(const TweenRect& r, const std::string& label, const engine::GUIStyle& style,
                           const std::string& picture, bool ready);
    // Draws with the GUI's tint at a part's own opacity.
    template <class Draw>
    static auto AtAlpha(const TweenRect& r, Draw draw) {
        const engine::Color tint = engine::Gui::color;
        engine::Gui::color = {tint.r, tint.g, tint.b, tint.a * r.alpha};
        struct Restore {
            engine::Color tint;
            ~Restore() { engine::Gui::color = tint; }
        } restore{tint};
        return draw(r.rect);
    }
};
