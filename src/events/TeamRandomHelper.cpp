/*
 * Runs the roulette as one coroutine: each turn reads the real time passed, derives the next wait
 * from it, shows a team through the logo and name helpers, plays the sound and sleeps. Starting
 * again stops the running one first.
 */
#include "events/TeamRandomHelper.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/Time.h"
#include "events/TeamImageHelper.h"

using namespace engine;

void TeamRandomHelper::StartRoullette() {
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(Roulette());
}

float TeamRandomHelper::DelayAt(float elapsed) const {
    // A length of 0 reads the curve's end. With the defaults, 1 s into 2 s gives p = 0.5 and a
    // wait of 0.05 + 0.95 * 0.5 = 0.525 s.
    const float p = std::clamp(lerpCurve.Evaluate(rouletteDuration > 0 ? elapsed / rouletteDuration : 1.0f), 0.0f, 1.0f);
    return delayBetweenChangeStart + (delayBetweenChangeEnd - delayBetweenChangeStart) * p;
}

void TeamRandomHelper::ShowTeam(int32_t id) {
    if (TeamImageHelper* logo = teamLogo.get()) logo->UpdateImage(id);
    if (TeamNameHelper* name = teamText.get()) name->UpdateText(id);
}

Routine TeamRandomHelper::Roulette() {
    const double start = Time::realtimeSinceStartupAsDouble();
    size_t index = 0;
    // The step that first begins at or after the roulette's length is its last.
    float elapsed = 0;
    do {
        elapsed = static_cast<float>(Time::realtimeSinceStartupAsDouble() - start);
        const float delay = DelayAt(elapsed);
        if (!TeamDefinitionsToCycle.empty()) {
            ShowTeam(TeamDefinitionsToCycle[index].id);
            index = (index + 1) % TeamDefinitionsToCycle.size();
        }
        AudioManager::Play(onChangeSFX);
        co_await WaitForSecondsRealtime{delay};
    } while (elapsed < rouletteDuration);
    if (endSelectedTeam) ShowTeam(endSelectedTeam->id);
    // Cleared before the event, so a listener that starts a new roulette keeps the new id.
    routine_ = 0;
    OnComplete.Invoke();
}
