#pragma once
// The FrankPie boss: hide and seek. Each wave hides the pies at random hiding places and runs a
// countdown on the timer "frank"; the third pie found makes the boss show itself, and the countdown
// reaching zero raises its own event (every second, until paused). The first fight (no win yet)
// enables a tutorial and counts down from a length of its own. The boss's OnDestroy stops "frank"
// and takes its tick off it, so the label of a boss that is gone is never written.
#include <cstdint>
#include <vector>

#include "bosses/BossScript.h"

struct BossTemplateParts;
namespace engine {
class Text;
}

class FrankPieBossScript : public BossScript {
public:
    static constexpr const char* kTimerName = "frank";

    std::vector<engine::Handle<engine::Transform>> ListOfPieInstances;
    std::vector<engine::Handle<engine::Transform>> ListOfLocationsToPlacePies;
    engine::SceneEvent<> OnBossShouldShow, OnTimerWaveUp, OnTutorialEnable;
    int32_t PiesToFindThisWave = 0;
    engine::Handle<engine::Text> WaveCountdownTimer;
    float CurrentWaveTimer = 5;
    float timeForFirstTutorial = 10;
    std::vector<engine::Handle<engine::Transform>> InitialListOfTransformsToPlacePies;

    void StartHideWave() { PiesToFindThisWave = 3; }
    void HidePies();
    void StartWaveTimer();
    void PauseWaveTimer();
    void IncrementPieFound();
    // One second of the countdown.
    void timerUpdate();

    void Start() override;
    void OnDestroy() override;

private:
    void TakeInitialPlaces();
    bool m_started = false;
};

// Adds the hiding places, the pies and the countdown to the shared template and wires the fight.
void BuildFrankPieFight(const BossTemplateParts& parts, FrankPieBossScript* frank);
