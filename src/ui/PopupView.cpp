/*
 * Runs one popup's life as the queue calls it: baseDrawView in every pass, then baseCleanup once
 * it is done. The entry animation tweens the shared rectangles and opacities that the drawing
 * helpers read, so drawing code needs no animation logic of its own. Back requests and outside
 * taps meet in ButtonOutsideRects, which a popup calls from its DrawView.
 */
#include "ui/PopupView.h"

#include <typeinfo>

#include "core/AudioManager.h"
#include "engine/Application.h"
#include "engine/TypeName.h"
#include "ui/PopupViewController.h"
#include "ui/mainGUI.h"

using namespace engine;

void PopupView::baseDrawView() {
    mainGUI::ToggleGUIState(mainGUI::GUIState::PopupViews, true);
    Gui::depth = PopupViewController::kDepth;
    if (!introAnimationsFired) {
        if (customAnimations) {
            // Set before the call, so the custom entry starts once even if it runs over many
            // passes.
            introAnimationsFired = true;
            CustomAnimations();
        } else {
            IntroAnimations();
        }
    }
    DrawView();
}

void PopupView::baseCleanup() {
    // If another popup follows, its first pass raises the flag again.
    mainGUI::ToggleGUIState(mainGUI::GUIState::PopupViews, false);
    Cleanup();
}

void PopupView::IntroAnimations() {
    introAnimationsFired = true;
    if (popupJingle) AudioManager::Play(*popupJingle);
    if (animationDistance < 0) animationDistance = static_cast<float>(Screen::height) * 0.1f;
    PopupViewController* queue = PopupViewController::Find();
    GameObject* owner = queue ? queue->gameObject() : nullptr;
    // Bounces overshoot a fade: the fade of a bouncing entry eases out instead.
    const bool bounce =
        animationTween == Ease::InBounce || animationTween == Ease::OutBounce || animationTween == Ease::InOutBounce;
    for (const std::shared_ptr<TweenRect>& part : animationRects) {
        if (!part) continue;
        // The resting place is read before the shift. On a screen 1000 high the distance is 100,
        // so a part resting at y 400 starts at 500 and slides back to 400.
        const Vector2 target{part->rect.x, part->rect.y};
        part->rect.y += animationDirectionUP ? animationDistance : -animationDistance;
        Tween::Move(owner, part, target, animationSpeed).setEase(animationTween);
        // The buttons wait for an opacity of exactly 1, which only the end of the fade sets.
        Tween::Alpha(owner, part, 1.0f, animationSpeed)
            .setEase(bounce ? Ease::OutCubic : animationTween)
            .setOnUpdate([part](float a) { part->alpha = a < 1.0f ? a : 0.999f; })
            .setOnComplete([part] { part->alpha = 1.0f; });
    }
}

void PopupView::CalcOutsideRects(Rect panel) {
    const auto SW = static_cast<float>(Screen::width), SH = static_cast<float>(Screen::height);
    // The side strips are only as tall as the panel, and the top and bottom ones take the corners,
    // so none overlap. On an 800 by 600 screen, a panel at (200, 150) sized 400 by 300 gives a
    // left strip of 200 by 300 and a top strip of 800 by 150.
    OutsideRects = std::array<Rect, 4>{{
        {0, panel.y, panel.x, panel.height},
        {panel.xMax(), panel.y, SW - panel.xMax(), panel.height},
        {0, 0, SW, panel.y},
        {0, panel.yMax(), SW, SH - panel.yMax()},
    }};
}

bool PopupView::OnBack() {
    backRequested_ = true;
    return true;
}

bool PopupView::ButtonOutsideRects() const {
    if (!OutsideRects) return false;
    // Taking the request clears it, so one back key closes once. Without outside rectangles it is
    // left for the popup's own TakeBack.
    if (TakeBack()) return true;
    for (const Rect& r : *OutsideRects)
        if (Gui::Button(r, "", GUIStyle::none())) return true;
    return false;
}

// typeid on the object gives the derived class, not PopupView.
std::string PopupView::ClassName() const { return ShortTypeName(Demangle(typeid(*this).name())); }

// ---- the shared look ----

namespace {
constexpr float kBorder = 2.0f;
} // namespace

void PopupView::DrawPanel(const TweenRect& part) {
    AtAlpha(part, [](Rect r) {
        GUIStyle dark;
        dark.background = {0, 0, 0, 0.95f};
        Gui::Label(r, "", dark);
        GUIStyle border;
        border.background = {1, 1, 1, 0.8f};
        Gui::Label({r.x, r.y, r.width, kBorder}, "", border);
        Gui::Label({r.x, r.y + r.height - kBorder, r.width, kBorder}, "", border);
        Gui::Label({r.x, r.y, kBorder, r.height}, "", border);
        Gui::Label({r.x + r.width - kBorder, r.y, kBorder, r.height}, "", border);
    });
}

void PopupView::DrawText(const TweenRect& part, const std::string& text, const GUIStyle& style) {
    AtAlpha(part, [&](Rect r) { Gui::Label(r, text, style); });
}

bool PopupView::DrawButton(const TweenRect& part, const std::string& label, const GUIStyle& style,
                           const std::string& picture, bool ready) {
    return AtAlpha(part, [&](Rect r) {
        GUIStyle look = style;
        look.backgroundTexture = picture;
        // The button is called before `ready` is checked, so it is drawn during the entry as well.
        return Gui::Button(r, label, look) && ready;
    });
}
