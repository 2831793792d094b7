#pragma once
// Slows the game down for a while and brings it back: the time scale slides to a value over one
// real second, holds, and slides back to 1; the sound pitch follows every step.
#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

class TimeScaleController : public engine::Component {
public:
    static engine::SingleInstance<TimeScaleController> Instance;

    bool hasRefreshed = false;
    bool isInProgress = false;
    int tween = -1;  // the slide most recently started; -1 before any

    static void SetTimeScale(float fromValue, float ToValue, float duration, float transitionDuration);
    static void ResetTimeScale();
    static void StopTime();
    static void SetTimeScaleWithRevert(float fromValue, float ToValue, float duration);

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Change(float fromValue, float ToValue, float duration);
    int Slide(float from, float to);
};

// Lets scene objects and templates trigger a slow-down.
class TimeScaleHelper : public engine::Component {
public:
    float MinTimeScale = 0.5f;
    void SetTimeScaleWithPickaxePower();
    void SetTimeScale(float duration);
    void ResetTimeScale();

protected:
    bool WantsUpdate() const override { return false; }
};
