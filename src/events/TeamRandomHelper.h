#pragma once
// The team roulette: it shows the teams in turn, a sound each time, slowing down along its curve
// from a change every 0.05 s to one a second over 2 s (real seconds, whatever the game's time
// scale), then stops on the team already chosen and says so. The choice is made before it plays;
// the roulette only shows it.
#include <optional>
#include <vector>

#include "core/ResourceManager.h"
#include "engine/AnimationCurve.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "events/EventTeamConfigAsset.h"

class TeamImageHelper;
class TeamNameHelper;

class TeamRandomHelper : public engine::Component {
public:
    engine::Handle<TeamImageHelper> teamLogo;
    engine::Handle<TeamNameHelper> teamText;
    std::vector<TeamDefinition> TeamDefinitionsToCycle;
    std::optional<TeamDefinition> endSelectedTeam;
    engine::AnimationCurve lerpCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float delayBetweenChangeStart = 0.05f;
    float delayBetweenChangeEnd = 1;
    float rouletteDuration = 2;
    ResourceManager::AudioLabel onChangeSFX = ResourceManager::AudioLabel::TabSmallClick;
    engine::Event<> OnComplete;

    void StartRoullette();
    // The wait after a step that starts `elapsed` real seconds into the roulette.
    float DelayAt(float elapsed) const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Roulette();
    void ShowTeam(int32_t id);
    uint64_t routine_ = 0;
};
