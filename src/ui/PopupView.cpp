#include "ui/PopupView.h"

#include "core/AudioManager.h"
#include "engine/Application.h"
#include "engine/Gui.h"
#include "ui/PopupViewController.h"

using namespace engine;

void PopupView::baseDrawView() {
    Gui::depth = PopupViewController::kDepth;
    if (!introAnimationsFired) {
        if (customAnimations) {
            introAnimationsFired = true;
            CustomAnimations();
        } else {
            IntroAnimations();
        }
    }
    DrawView();
}

void PopupView::baseCleanup() { Cleanup(); }

void PopupView::IntroAnimations() {
    introAnimationsFired = true;
    if (popupJingle) AudioManager::Play(*popupJingle);
    if (animationDistance < 0) animationDistance = static_cast<float>(Screen::height) * 0.1f;
    PopupViewController* queue = PopupViewController::Find();
    GameObject* owner = queue ? queue->gameObject() : nullptr;
    // Bounces would overshoot the opacity; the fade keeps a plain ease instead.
    const bool bounce = animationTween == Ease::InBounce || animationTween == Ease::OutBounce ||
                        animationTween == Ease::InOutBounce;
    for (const std::shared_ptr<TweenRect>& r : animationRects) {
        const Vector2 target{r->rect.x, r->rect.y};
        r->rect.y += animationDirectionUP ? animationDistance : -animationDistance;
        Tween::Value(owner, Vector3{r->rect.x, r->rect.y, 0}, Vector3{target.x, target.y, 0}, animationSpeed)
            .setEase(animationTween)
            .setOnUpdateVector([r](Vector3 p) {
                r->rect.x = p.x;
                r->rect.y = p.y;
            })
            .setOnComplete([r, target] {
                r->rect.x = target.x;
                r->rect.y = target.y;
            });
        // The buttons wait for an opacity of exactly 1, which only the end of the fade sets.
        Tween::Value(owner, r->alpha, 1.0f, animationSpeed)
            .setEase(bounce ? Ease::OutCubic : animationTween)
            .setOnUpdate([r](float a) { r->alpha = a < 1.0f ? a : 0.999f; })
            .setOnComplete([r] { r->alpha = 1.0f; });
    }
}

void PopupView::CalcOutsideRects(Rect p) {
    const float sw = static_cast<float>(Screen::width), sh = static_cast<float>(Screen::height);
    const float right = p.x + p.width, bottom = p.y + p.height;
    OutsideRects = std::array<Rect, 4>{Rect{0, p.y, p.x, p.height}, Rect{right, p.y, sw - right, p.height},
                                       Rect{0, 0, sw, p.y}, Rect{0, bottom, sw, sh - bottom}};
}

bool PopupView::ButtonOutsideRects() {
    if (!OutsideRects) return false;
    // The buttons take taps but show nothing.
    const Color tint = Gui::color;
    Gui::color = Color::Clear();
    bool pressed = false;
    for (const Rect& r : *OutsideRects) {
        if (Gui::Button(r, "")) {
            pressed = true;
            break;
        }
    }
    Gui::color = tint;
    return pressed;
}

// ---- the shared look ----

namespace {

// Draws with the tint's opacity scaled by a part's own.
template <class Fn>
auto WithAlpha(float alpha, Fn draw) {
    const Color tint = Gui::color;
    Gui::color = {tint.r, tint.g, tint.b, tint.a * alpha};
    auto result = draw();
    Gui::color = tint;
    return result;
}

constexpr float kBorder = 2.0f;

} // namespace

void PopupView::DrawPanel(const TweenRect& part) {
    WithAlpha(part.alpha, [&] {
        const Rect r = part.rect;
        GUIStyle dark;
        dark.background = {0, 0, 0, 0.95f};
        Gui::Label(r, "", dark);
        GUIStyle border;
        border.background = {1, 1, 1, 0.8f};
        Gui::Label({r.x, r.y, r.width, kBorder}, "", border);
        Gui::Label({r.x, r.y + r.height - kBorder, r.width, kBorder}, "", border);
        Gui::Label({r.x, r.y, kBorder, r.height}, "", border);
        Gui::Label({r.x + r.width - kBorder, r.y, kBorder, r.height}, "", border);
        return 0;
    });
}

void PopupView::DrawText(const TweenRect& part, const std::string& text, const GUIStyle& style) {
    WithAlpha(part.alpha, [&] {
        Gui::Label(part.rect, text, style);
        return 0;
    });
}

bool PopupView::DrawButton(const TweenRect& part, const std::string& label, const GUIStyle& style,
                           const std::string& picture, bool ready) {
    return WithAlpha(part.alpha, [&] {
        GUIStyle look = style;
        look.backgroundTexture = picture;
        return Gui::Button(part.rect, label, look) && ready;
    });
}
