/*
 * Shows a spinning clock when the power starts, then switches the time of day to its opposite. The
 * steps run in one coroutine, which also turns swing tracking off for their duration. Both
 * switches are static and would outlast this component, so CleanUp resets them and hides the
 * clock, on the End event as well as on destruction.
 */
#include "powers/CircadianPickaxeScript.h"

#include <vector>

#include "core/AudioManager.h"
#include "engine/Tween.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "powers/PowerShape.h"

using PPC = PickaxePowerController;

namespace {
// Inactive children are asked for too, because the clock is still hidden when its alpha is first
// set. Handles are returned because a fade goes on using them over later frames, when a shape may
// be gone. A null clock gives an empty list.
std::vector<engine::Handle<PowerShape>> ShapesOf(engine::Transform* clock) {
    std::vector<engine::Handle<PowerShape>> out;
    if (clock)
        for (PowerShape* s : clock->gameObject()->GetComponentsInChildren<PowerShape>(true)) out.emplace_back(s);
    return out;
}
} // namespace

void CircadianPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &CircadianPickaxeScript::CheckPickaxePowerEvent));
}

void CircadianPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &CircadianPickaxeScript::CheckPickaxePowerEvent));
    CleanUp();
}

void CircadianPickaxeScript::CheckPickaxePowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartCoroutine(startEffect());
    else if (state == PPC::PowerState::End) CleanUp();
}

void CircadianPickaxeScript::CleanUp() {
    if (ClockObject) ClockObject->gameObject()->SetActive(false);
    BiomeController::OverrideOppositeTimeOfDay = false;
    PickaxeScript::ShouldTrackSwinging = true;
}

void CircadianPickaxeScript::SetClockAlpha(float alpha) {
    for (auto& s : ShapesOf(ClockObject.get()))
        if (s) s->color.a = alpha;
}

void CircadianPickaxeScript::FadeClock(float to) {
    if (!ClockObject) return;
    auto shapes = ShapesOf(ClockObject.get());
    // The first shape speaks for all, since they are always given the same alpha. Without shapes
    // the fade starts from 0.
    const float from = shapes.empty() || !shapes.front() ? 0.0f : shapes.front()->color.a;
    // The callback runs after this function has returned, so it holds its own copy of the list.
    engine::Tween::Value(gameObject(), from, to, kFadeSeconds).setIgnoreTimeScale(true).setOnUpdate([shapes](float a) {
        for (const auto& s : shapes)
            if (s) s->color.a = a;
    });
}

engine::Routine CircadianPickaxeScript::startEffect() {
    PickaxeScript::ShouldTrackSwinging = false;
    // Done before the clock is shown, so it does not flash up at its old alpha, and FadeClock then
    // reads 0 as its starting point.
    SetClockAlpha(0.0f);
    co_await engine::WaitForEndOfFrame{};
    FadeClock(1.0f);
    // Whole turns and a quarter: backwards by day, forwards by night.
    const float side = BiomeController::CurrentTimeOfDay() == TimeOfDay::Day ? -1.0f : 1.0f;
    // With Spins at 2 this is 9 quarter turns, 810 degrees, and -810 by day.
    EndAngle = static_cast<float>(4 * Spins + 1) * 90.0f * side;
    if (engine::Transform* face = ClockBackgroundTransform.get())
        engine::Tween::RotateZ(face->gameObject(), EndAngle, kSpinSeconds).setEase(engine::Ease::OutCirc).setIgnoreTimeScale(true);
    AudioManager::Play(ClockSpinEffect);
    if (ClockObject) ClockObject->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds{kSpinWait};
    // Set only after the spin's wait, so the world changes as the clock begins to fade out. Swing
    // tracking stays off for one more second.
    BiomeController::OverrideOppositeTimeOfDay = true;
    FadeClock(0.0f);
    AudioManager::Play(ActivateTimeChangeEffect);
    co_await engine::WaitForSeconds{1.0f};
    PickaxeScript::ShouldTrackSwinging = true;
}
