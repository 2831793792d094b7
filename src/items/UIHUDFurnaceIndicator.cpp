/*
 * Fades a HUD picture in and out with the furnace's state. Timer ticks and finished conversions
 * run the same check, which asks the furnace whether it is active and starts a fade on a change.
 * Frame events swap the sprite while the picture is showing.
 */
#include "items/UIHUDFurnaceIndicator.h"

#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "items/FurnaceArt.h"
#include "items/FurnaceController.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

void UIHUDFurnaceIndicator::Subscribe(bool on) {
    const Action tick(this, &UIHUDFurnaceIndicator::OnTick);
    const Delegate<void(const std::string&)> frame(this, &UIHUDFurnaceIndicator::OnFrame);
    // Removing first serves both cases: switching off ends here, and switching on twice does not
    // deliver an event twice.
    FurnaceController::FurnaceTimerTick.Remove(tick);
    FurnaceController::FurnaceConversionDone.Remove(tick);
    FurnaceController::FurnaceAnimationEvent.Remove(frame);
    if (!on) return;
    FurnaceController::FurnaceTimerTick.Add(tick);
    FurnaceController::FurnaceConversionDone.Add(tick);
    FurnaceController::FurnaceAnimationEvent.Add(frame);
}

void UIHUDFurnaceIndicator::Start() { Subscribe(true); }

void UIHUDFurnaceIndicator::OnDestroy() {
    Subscribe(false);
    if (tweenID >= 0) Tween::Cancel(tweenID);
}

void UIHUDFurnaceIndicator::OnTick() {
    CanvasGroup* group = cg.get();
    if (!group) return;
    const bool active = FurnaceController::FurnaceActive();
    // The flag flips as the fade starts, so later ticks leave a running fade alone, except that
    // one finding alpha still at exactly 0 starts it again.
    if (active && (!showing || group->alpha == 0.0f)) {
        showing = true;
        // Two fades at once would pull the same alpha in opposite directions.
        if (tweenID >= 0) Tween::Cancel(tweenID);
        tweenID = Tween::Alpha(gameObject(), 1.0f, 0.5f).setEase(Ease::InCirc).id();
    } else if (!active && (showing || group->alpha == 1.0f)) {
        showing = false;
        if (tweenID >= 0) Tween::Cancel(tweenID);
        tweenID = Tween::Alpha(gameObject(), 0.0f, 0.5f).setEase(Ease::OutCirc).id();
    }
}

void UIHUDFurnaceIndicator::OnFrame(const std::string& frame) {
    if (showing && indicatorImage) indicatorImage->sprite = frame;
}

UIHUDFurnaceIndicator* UIHUDFurnaceIndicator::Build(Transform* hud) {
    GameObject* go = ScreenTemplates::Panel(hud, "FurnaceIndicator", 0, 0, 0, 0);
    ScreenTemplates::Place(go, {0, 1}, {50, -150}, {64, 64});
    auto* image = go->GetComponent<Image>();
    image->raycastTarget = false;
    image->sprite = FurnaceArt::Frames(FurnaceArt::kLooks[0]).front();
    auto* indicator = go->AddComponent<UIHUDFurnaceIndicator>();
    indicator->indicatorImage = image;
    indicator->cg = go->AddComponent<CanvasGroup>();
    // Matches showing being false, so ticks of an idle furnace start no fade.
    indicator->cg->alpha = 0.0f;
    return indicator;
}
