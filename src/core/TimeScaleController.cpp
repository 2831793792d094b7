/*
 * Slow-downs run as one coroutine, Change, on the claimed instance, while ApplyScale passes each
 * slide step to the time scale and the pitch. SetTimeScale and Change share two flags:
 * isInProgress keeps a second coroutine from starting during the hold, and hasRefreshed asks for
 * another round of it.
 */
#include "core/TimeScaleController.h"

#include "core/AudioManager.h"
#include "core/CoroutineUtility.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "pickaxes/PickaxePowerController.h"

engine::SingleInstance<TimeScaleController> TimeScaleController::Instance;

namespace {
void ApplyScale(float value) {
    engine::Time::timeScale = value;
    AudioManager::set_GlobalPitchSetting(value);
}
} // namespace

void TimeScaleController::Awake() {
    if (!Instance.ClaimFirst(this)) {
        DestroyImmediate(gameObject());
        return;
    }
}

void TimeScaleController::OnDestroy() {
    Instance.Release(this);
}

int TimeScaleController::Slide(float from, float to) {
    // The slide ignores the time scale it is changing; otherwise it would slow itself down.
    return engine::Tween::Value(gameObject(), from, to, 1.0f).setIgnoreTimeScale(true).setOnUpdate(ApplyScale).id();
}

void TimeScaleController::SetTimeScale(float fromValue, float ToValue, float duration, float /*transitionDuration*/) {
    if (!Instance) return;
    // Set before Change starts, because its hold loop runs only while this is set. A call during
    // the hold does no more than this: its own values are dropped and the first call's duration is
    // waited once more.
    Instance->hasRefreshed = true;
    if (!Instance->isInProgress) Instance->StartCoroutine(Instance->Change(fromValue, ToValue, duration));
}

engine::Routine TimeScaleController::Change(float fromValue, float ToValue, float duration) {
    if (!isInProgress) {
        isInProgress = true;
        engine::Time::timeScale = fromValue;
        tween = Slide(fromValue, ToValue);
    }
    while (hasRefreshed) {
        hasRefreshed = false;
        // The wait begins together with the slide, so a duration of 3 gives about one second of
        // sliding and two at ToValue.
        co_await CoroutineUtil::WaitForRealSeconds(duration);
    }
    tween = Slide(ToValue, 1.0f);
    isInProgress = false;
}

void TimeScaleController::ResetTimeScale() {
    ApplyScale(1.0f);
    if (!Instance) return;
    if (Instance->tween >= 0) {
        engine::Tween::Cancel(Instance->tween);
        Instance->StopAllCoroutines();
    }
    Instance->isInProgress = false;
}

void TimeScaleController::StopTime() { engine::Time::timeScale = 0.0f; }

void TimeScaleController::SetTimeScaleWithRevert(float, float, float) {}

void TimeScaleHelper::SetTimeScaleWithPickaxePower() {
    TimeScaleController::SetTimeScale(1.0f, MinTimeScale, PickaxePowerController::CurrentDuration, 0.0f);
}

void TimeScaleHelper::SetTimeScale(float duration) { TimeScaleController::SetTimeScale(1.0f, MinTimeScale, duration, 0.0f); }

void TimeScaleHelper::ResetTimeScale() { TimeScaleController::ResetTimeScale(); }
