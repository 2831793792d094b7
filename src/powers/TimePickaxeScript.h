#pragma once
// The Time power: a second after it starts the game glides into slow motion (sound pitch with it)
// and the picture turns grey, with a spinning clock icon; at the end it glides back. Taking the
// model away while time is slowed puts time back at once.
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

class TimePickaxeScript : public engine::Component {
public:
    static constexpr const char* kClockIconPath = "Model/Pickaxes/Effects/TimePickaxe/ClockIcon";
    static constexpr float kSlowDelay = 1.0f, kGlideSeconds = 1.0f, kGray = 0.5f;

    float TimeScaleToUse = 0.3f;

    void CheckForSlowMo(PickaxePowerStates::PowerState state);
    // Writes a time scale and the sound pitch that always goes with it.
    static void SetTimeScale(float scale);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine SetSlowMo(bool shouldEnable, float delay);
    bool slowed_ = false;
};

// The clock icon the Time power leaves over the block: it grows with a bounce, its hand whirls,
// and it fades out after a moment of real time (its template gives it a lifetime).
class TimePickaxeClockIconScript : public engine::Component {
public:
    engine::Handle<engine::Transform> ClockHandToTurn;

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};
