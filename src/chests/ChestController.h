#pragma once
// The chest slots. Until they exist, catching the timers up after a resume is only noted.
#include "core/SingletonBehaviour.h"
#include "engine/DateTime.h"

class ChestController : public M8::SingletonBehaviour<ChestController> {
public:
    void UpdateTimersFromResume(engine::DateTime lastResume);

protected:
    bool WantsUpdate() const override { return false; }
};
