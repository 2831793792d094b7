#pragma once
// The notice dot on the HUD's player button: lit while a skill point can be bought, an owned
// ability can be upgraded or an artifact not yet seen is held (each as the template asks), and
// never while the button is locked. Points bought but not spent do not light it. It looks once a
// second while enabled, the first time at once.
#include "engine/Object.h"
#include "engine/Routine.h"

class SkillPointAvailablePip : public engine::Component {
public:
    engine::Handle<engine::GameObject> targetGameobject;
    bool showForSkill = false;
    bool showForAbility = false;
    bool showForArtifact = false;

    // Whether the dot should show now.
    bool ShouldShow() const;
    void Check();

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine CheckEverySecond();
    uint64_t routine_ = 0;
};
