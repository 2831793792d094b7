/*
 * Draws the power meter on the HUD: an icon that refills over the cooldown and a bar for the
 * charge or the remaining power. The controller's events start and stop two coroutines, one that
 * drains the bar and one that fades a shared colour, while Update paints that colour and follows
 * the cooldown. The bar is animated from durations instead of being read from the meter each
 * frame, so a change in the remaining time needs a fresh drain. Build creates the objects and
 * fills the references the methods use.
 */
#include "pickaxes/PickaxePowerGUI.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"
#include "ui/GUIUtil.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDStrips.h"

using namespace engine;
using PS = PickaxePowerController::PowerState;

namespace {

constexpr float kFinishPopSeconds = 0.6f, kFinishPopGrowth = 0.25f;

// The power colour pop: in toward the power colour, hold, out toward white, in steps of
// lerpSmoothness seconds of game time.
Routine ColorPop(PickaxePowerGUI* gui, float inDuration, float holdDuration, float outDuration) {
    // One routine without child routines, so stopping it stops every step.
    const Color power = ResourceManager::powColor;
    for (int phase = 0; phase < 2; ++phase) {
        const float duration = phase == 0 ? inDuration : outDuration;
        const Color to = phase == 0 ? power : Color::White();
        if (duration > 0) {
            // Starts from the colour now shown, so a pop that replaces another does not jump.
            const Color start = gui->lerpingPowColor;
            // The number of steps is duration divided by lerpSmoothness. A duration of 0 skips the
            // loop and with it the division.
            for (float p = 0; p < 1.0f; p += PickaxePowerGUI::lerpSmoothness / duration) {
                gui->lerpingPowColor = Lerp(start, to, p);
                co_await WaitForSeconds{PickaxePowerGUI::lerpSmoothness};
            }
        }
        // The loop stops short of 1, so the exact target is set here; for a duration of 0 this is
        // the whole change.
        gui->lerpingPowColor = to;
        if (phase == 0) co_await WaitForSeconds{holdDuration};
    }
}

// A linear drain of the charge bar toward 0 over aniTime real seconds, from the given fill.
Routine Drain(PickaxePowerGUI* gui, float from, float aniTime) {
    // Real time, like the meter's timer, so the bar keeps pace with it when game time slows or
    // stops. The subtraction is done in doubles to keep short steps exact late in a long session.
    const double start = Time::realtimeSinceStartupAsDouble();
    for (;;) {
        co_await WaitForEndOfFrame{};
        const auto elapsed = static_cast<float>(Time::realtimeSinceStartupAsDouble() - start);
        // Tested before the division, so an aniTime of 0 ends here. The last fill drawn is left as
        // it is; the End event sets the bar to exactly 0.
        if (elapsed >= aniTime || !gui->powerChargeFill) co_return;
        gui->powerChargeFill->fillAmount = from * (1.0f - elapsed / aniTime);
    }
}

} // namespace

// Three straight pieces that meet at their ends: the first and last 5 % of the cooldown move the
// icon faster than the middle. 0.05 gives 0.2, 0.5 gives 0.55 and 0.95 gives 0.9.
float PickaxePowerGUI::CooldownIconFill(float p) {
    if (p <= 0.05f) return p / 0.05f * 0.2f;
    if (p >= 0.95f) return 0.9f + (p - 0.95f) / 0.05f * 0.1f;
    return 0.2f + (p - 0.05f) / 0.9f * 0.7f;
}

void PickaxePowerGUI::Awake() {
    // The first meter keeps the instance; a later one removes its whole object.
    if (!Instance.ClaimFirst(this)) Object::Destroy(gameObject());
}

void PickaxePowerGUI::Start() {
    lerpingPowColor = Color::White();
    PickaxePowerController::PickaxePowerBlockUpdateEvent.Add(Action(this, &PickaxePowerGUI::OnPowerProgressUpdate));
    PickaxePowerController::PickaxePowerEvent.Add(
        Delegate<void(PS)>(this, &PickaxePowerGUI::OnPowerEvent));
    PickaxeGO_Controller::PickaxeChange.Add(Action(this, &PickaxePowerGUI::OnPickaxeChange));
    if (powerChargeFill) powerChargeFill->fillAmount = 0;
    // Called by hand once, since the icons are needed before any pickaxe change is reported.
    OnPickaxeChange();
}

void PickaxePowerGUI::OnDestroy() { Instance.Release(this); }

void PickaxePowerGUI::Update() {
    if (PickaxePowerController::CurrentPowerState() == PS::Cooldown) {
        const float left = PickaxePowerController::CurrentCooldown;
        const auto s = static_cast<int32_t>(left);
        // Text and icon change only when the whole second does, which spares building a string
        // each frame.
        if (s != prevCooldown) {
            prevCooldown = s;
            if (cooldownTextParam)
                cooldownTextParam->SetParameterValue(Localizer::NUM_KEY, GUIUtil::SecondsToMinutesPrettyString(s), false);
            // With a base of 600 s and 450 s left, p is 0.25 and the icon fills to about 0.36. A
            // cooldown longer than the current base makes p negative, hence the clamp.
            const float p = 1.0f - left / PickaxePowerController::GetBaseCoolDown();
            if (fillImage) fillImage->fillAmount = std::clamp(CooldownIconFill(p), 0.0f, 1.0f);
        }
    }
    // Painted here each frame, so the colour pop needs to change only lerpingPowColor.
    if (fillImage) fillImage->color = lerpingPowColor;
    if (powerChargeFill) powerChargeFill->color = lerpingPowColor;
}

void PickaxePowerGUI::OnPowerEvent(PS state) {
    switch (state) {
    case PS::Ready:
        if (fillImage) fillImage->fillAmount = 1;
        break;
    case PS::Active:
        // Stops a charge drain or a colour pop still running; either would go on overwriting the
        // values set below.
        CancelAnimations(true);
        lerpingPowColor = ResourceManager::powColor;
        // Has to come before the drain starts, because the drain takes its starting fill from the
        // bar.
        if (powerChargeFill) powerChargeFill->fillAmount = 1;
        DepleteChargeBar(PickaxePowerController::CurrentDuration, true);
        break;
    case PS::End:
        // The drain may be a moment behind the meter; without the stop it could write a small fill
        // over the 0 below.
        CancelAnimations(true);
        lerpingPowColor = Color::White();
        if (powerChargeFill) powerChargeFill->fillAmount = 0;
        break;
    case PS::CooldownComplete:
        AudioManager::Play(ResourceManager::AudioLabel::PickaxePowerReady);
        // Reaches the power colour in 0.1 s, holds it for 1 s and fades to white in 0.5 s.
        LerpColorPop(0.1f, 1.0f, 0.5f);
        if (cooldownFinishAnimation) cooldownFinishAnimation->Play();
        break;
    default: break;
    }
}

void PickaxePowerGUI::OnPowerProgressUpdate() {
    const float charge = PickaxePowerController::PercentCompleteThreshold;
    // The break that fills the meter is left to the Active event, which follows and sets the bar
    // itself.
    if (charge >= 1.0f || PickaxePowerController::IsActive) return;
    StopRoutine(powerbarTweeningRoutine);
    if (powerChargeFill) powerChargeFill->fillAmount = charge;
    LerpColorPop(0, 0, 0.2f);
    // Charge divided by the decay rate is the time until the meter is empty: 0.4 drains in 40 s,
    // the pace of the meter's own decay. The next break starts it afresh from the new charge.
    DepleteChargeBar(charge / PickaxePowerController::DecayPercentPerSecond, false);
}

void PickaxePowerGUI::OnPickaxeChange() {
    CancelAnimations(true);
    DepleteChargeBar(0.5f, false);
    const Pickaxe p = PickaxeController::ActivePickaxe;
    if (outlineImage) outlineImage->sprite = PickaxeController::PowIconPath(p, true);
    if (fillImage) fillImage->sprite = PickaxeController::PowIconPath(p, false);
}

void PickaxePowerGUI::RefreshDurationAnimation() {
    if (!PickaxePowerController::IsActive || !powerChargeFill) return;
    StopRoutine(powerbarTweeningRoutine);
    const float total = PickaxePowerController::TotalDuration;
    // With a total of 30 s and 12 s left the bar is set to 0.4 and then drains in 12 s. The test
    // on total avoids a division by zero for a power without a duration.
    powerChargeFill->fillAmount = total > 0 ? PickaxePowerController::CurrentDuration / total : 0;
    DepleteChargeBar(PickaxePowerController::CurrentDuration, true);
}

// Starts from the fill now drawn when useUIFillPercent is set, otherwise from the meter's charge.
// The old drain is stopped first, as two at once would write different fills to the same bar.
void PickaxePowerGUI::DepleteChargeBar(float aniTime, bool useUIFillPercent) {
    StopRoutine(powerbarTweeningRoutine);
    const float from = useUIFillPercent && powerChargeFill ? powerChargeFill->fillAmount
                                                           : PickaxePowerController::PercentCompleteThreshold;
    powerbarTweeningRoutine = StartCoroutine(Drain(this, from, aniTime));
}

void PickaxePowerGUI::LerpColorPop(float inDuration, float holdDuration, float outDuration) {
    StopRoutine(lerpFunc);
    lerpFunc = StartCoroutine(ColorPop(this, inDuration, holdDuration, outDuration));
}

void PickaxePowerGUI::CancelAnimations(bool cancelColorLerp) {
    if (cancelColorLerp) StopRoutine(lerpFunc);
    StopRoutine(powerbarTweeningRoutine);
}

// Takes the id by reference and sets it to 0, the mark for no routine, so a second call does
// nothing.
void PickaxePowerGUI::StopRoutine(uint64_t& id) {
    if (id) StopCoroutine(id);
    id = 0;
}

void PickaxePowerGUI::ToggleCooldownBox() {
    const PS state = PickaxePowerController::CurrentPowerState();
    // Outside the cooldown and the power's end there is no waiting time to tell, so a tap does
    // nothing.
    if (state != PS::Cooldown && state != PS::End) return;
    if (cooldownTextParam)
        cooldownTextParam->SetParameterValue(Localizer::NUM_KEY, GUIUtil::SecondsToMinutesPrettyString(prevCooldown), false);
    onCooldownInfoBubbleShow.Invoke();
}

void PickaxePowerGUI::Build(Transform* hud) {
    // The icon at the right edge above the ability strip, across the block from the pickaxe, the
    // charge bar under it.
    GameObject* root = ScreenTemplates::Panel(hud, "PickaxePowerGUI", -16, 330, 120, 150, false);
    RectTransform* rr = RectOf(root);
    // Anchor and pivot both sit at the lower right corner, so -16 and 330 are the distances from
    // that corner of the HUD.
    rr->SetAnchors({1, 0}, {1, 0});
    rr->pivot = {1, 0};
    // Over the ability bar, under the tutorials' captions. Its ring stands out over the top of its
    // rectangle: what it draws is what others keep clear of.
    UIHUDStrips::Join({.moved = rr, .byContent = true, .rank = 65, .portrait = UIHUDStrips::Stack::Bottom,
                       .landscape = UIHUDStrips::Stack::Bottom});
    auto* gui = root->AddComponent<PickaxePowerGUI>();
    gui->rootCanvas = root->AddComponent<Canvas>();

    GameObject* outline = ScreenTemplates::Panel(root->transform(), "PowerOutline", 0, 24, 110, 110);
    RectOf(outline)->SetAnchors({0.5f, 1}, {0.5f, 1});
    RectOf(outline)->pivot = {0.5f, 1};
    gui->outlineImage = outline->GetComponent<Image>();
    GameObject* fill = ScreenTemplates::Panel(outline->transform(), "PowerFill", 0, 0, 0, 0);
    // Anchored to the parent's corners, the size of 0 means exactly as large as the outline.
    RectOf(fill)->SetAnchors({0, 0}, {1, 1});
    auto* fillImage = fill->GetComponent<Image>();
    fillImage->type = Image::Type::Filled;
    fillImage->fillMethod = Image::FillMethod::Vertical;
    // The fill lies over the outline, which carries the button, and must not catch its taps.
    fillImage->raycastTarget = false;
    gui->fillImage = fillImage;
    outline->AddComponent<Button>()->onClick.Add(Action(gui, &PickaxePowerGUI::ToggleCooldownBox));
    // The end of a cooldown: the icon swells and settles back.
    auto* finish = outline->AddComponent<engine::Animation>();
    // Plays only when OnPowerEvent asks for it at the end of a cooldown.
    finish->playAutomatically = false;
    auto pop = std::make_shared<engine::AnimationClip>();
    pop->length = kFinishPopSeconds;
    pop->sample = [](GameObject* go, float t) {
        // Half a sine wave: scale 1 at the start, 1.25 at 0.3 s and 1 again at 0.6 s, so the icon
        // needs no reset afterwards. The clamp holds it at 1 for a time past the end.
        const float s = 1.0f + kFinishPopGrowth * std::sin(engine::Mathf::PI * std::clamp(t / kFinishPopSeconds, 0.0f, 1.0f));
        go->transform()->localScale = {s, s, 1};
    };
    finish->AddClip(pop, "CooldownFinish");
    finish->clip = pop;
    gui->cooldownFinishAnimation = finish;

    GameObject* barBack = ScreenTemplates::Panel(root->transform(), "PowerBar", 0, 0, 110, 18);
    RectOf(barBack)->SetAnchors({0.5f, 0}, {0.5f, 0});
    RectOf(barBack)->pivot = {0.5f, 0};
    barBack->GetComponent<Image>()->color = {0, 0, 0, 0.6f};
    // Stretched over its parent, the negative size leaves it 4 units smaller each way, so the dark
    // back shows as a rim.
    GameObject* bar = ScreenTemplates::Panel(barBack->transform(), "PowerCharge", 0, 0, -4, -4);
    RectOf(bar)->SetAnchors({0, 0}, {1, 1});
    auto* barImage = bar->GetComponent<Image>();
    barImage->type = Image::Type::Filled;
    // Starts empty; the fill is then moved by the drain and the event handlers.
    barImage->fillAmount = 0;
    barImage->raycastTarget = false;
    gui->powerChargeFill = barImage;

    // The cooldown's time in a small bubble over the icon, shown for a moment on a tap.
    GameObject* bubble = ScreenTemplates::Panel(root->transform(), "CooldownBubble", 0, 0, 150, 40);
    RectOf(bubble)->SetAnchors({0.5f, 1}, {0.5f, 1});
    RectOf(bubble)->pivot = {0.5f, 0};
    bubble->GetComponent<Image>()->color = {0, 0, 0, 0.75f};
    GameObject* label = ScreenTemplates::Label(bubble->transform(), "CooldownText", "UI_MENUS/PICKAXE_POWER_COOLDOWN", 22);
    gui->cooldownTextParam = label->AddComponent<LocalizationParamsManager>();
    bubble->SetActive(false);
    // A handle instead of a pointer, since the bubble may be destroyed before a tap or during the
    // wait; get() then gives null.
    Handle<GameObject> shown(bubble);
    gui->onCooldownInfoBubbleShow.Add(Action::Keyed(gui, 1, [gui, shown] {
        GameObject* b = shown.get();
        if (!b) return;
        b->SetActive(true);
        // The handle is passed as a parameter, not captured: a coroutine copies its parameters
        // into its own frame, while this temporary lambda and its captures would be gone when the
        // wait ends.
        gui->StartCoroutine([](Handle<GameObject> h) -> Routine {
            // Real seconds, so the bubble also closes while game time stands still.
            co_await WaitForSecondsRealtime{2.0f};
            if (GameObject* g = h.get()) g->SetActive(false);
        }(shown));
    }));
}
