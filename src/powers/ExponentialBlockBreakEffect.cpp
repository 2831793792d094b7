/*
 * Breaks blocks in a coroutine that waits, breaks, counts and speeds up. A run is started by the
 * power event, by enabling the object or by a direct call, depending on the two flags, and all of
 * these lead to the same Run. It ends by itself only with a limit; otherwise StopRuns must end it.
 * The tally listens to break events just while a run is under way.
 */
#include "powers/ExponentialBlockBreakEffect.h"

#include <algorithm>

#include "engine/Delegate.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

namespace {
// Breaks a speed step lasts: the step goes up once the breaks since the last one exceed this.
constexpr float kExponentialBlockBreakEffectBreaksPerStep = 2.0f;
} // namespace

void ExponentialBlockBreakEffect::Start() {
    if (PickaxePowerListening)
        PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &ExponentialBlockBreakEffect::CheckPickaxePowerEvent));
}

void ExponentialBlockBreakEffect::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &ExponentialBlockBreakEffect::CheckPickaxePowerEvent));
    m_blocksBroken.Listen(false);
}

void ExponentialBlockBreakEffect::OnEnable() {
    if (StartOnEnable) StartBlockExplodeCurve();
}

void ExponentialBlockBreakEffect::OnDisable() {
    // Without StartOnEnable, hiding the object does not stop a run here; that is left to the End
    // state.
    if (StartOnEnable) StopRuns();
}

void ExponentialBlockBreakEffect::CheckPickaxePowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartBlockExplodeCurve();
    else if (state == PPC::PowerState::End) StopRuns();
}

void ExponentialBlockBreakEffect::StartBlockExplodeCurve() { StartCoroutine(Run()); }

void ExponentialBlockBreakEffect::StopRuns() {
    StopAllCoroutines();
    // A stopped Run never reaches its own closing lines, so the listening is ended here.
    m_blocksBroken.Listen(false);
}

void ExponentialBlockBreakEffect::TrackBlockBreaks(BlockIndex block) { m_blocksBroken.Track(block); }

engine::Routine ExponentialBlockBreakEffect::Run() {
    float cycleSpeed = 1.0f, tempCounter = 0.0f;
    int32_t blockCounter = 0;
    m_blocksBroken.counts.clear();
    m_blocksBroken.Listen(true);
    for (;;) {
        // The wait comes before the break, so the first block goes one second after the start.
        co_await engine::WaitForSeconds{1.0f / cycleSpeed};
        BlockLevelManager::BreakBlocks(1, 0.0f, false, "", false);
        tempCounter += 1;
        blockCounter += 1;
        // A limited run breaks one more block than its limit: the limit is passed, not met.
        if (BlocksToBreak > 0 && static_cast<float>(blockCounter) > BlocksToBreak) {
            m_blocksBroken.Listen(false);
            m_blocksBroken.ShowAndClear();
            co_return;
        }
        // The counter has to exceed 2, so the speed rises after every third break. With the
        // default top speed of 5, breaks 1 to 3 come 1 s apart, 4 to 6 come 0.5 s apart, and from
        // the 13th on they come every 0.2 s.
        if (tempCounter > kExponentialBlockBreakEffectBreaksPerStep) {
            tempCounter = 0;
            cycleSpeed = std::clamp(cycleSpeed + 1.0f, 0.0f, MaxCycleSpeed);
        }
    }
}
