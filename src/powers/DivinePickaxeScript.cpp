/*
 * Runs the power in two coroutines, both started from the power event. DivineRun breaks blocks at
 * a rising rate while the state stays Active and tallies them; Outro waits for the closing clip,
 * then clears the tweens and gives back the swing flag. The lasers are separate: StartDivineLaser
 * shoots them out and widens them through tweens owned by this object, while Update only scrolls
 * their texture.
 */
#include "powers/DivinePickaxeScript.h"

#include <algorithm>

#include "engine/Delegate.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"

using PPC = PickaxePowerController;

namespace {
constexpr float kMaxCycle = 3.0f;
constexpr float kBreaksPerStep = 1.0f;
constexpr float kLowestEnd = -7.0f, kHighestEnd = -5.0f;
constexpr float kShortestShot = 0.75f, kLongestShot = 2.5f;
constexpr float kWidenSeconds = 5.0f, kShrinkSeconds = 1.0f;

// Linear blend: a random value of 0 gives a and 1 gives b, so a may be the lower or the upper end.
float Between(float a, float b) { return a + (b - a) * engine::Random::value(); }
} // namespace

void DivinePickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &DivinePickaxeScript::CheckPowerState));
}

void DivinePickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &DivinePickaxeScript::CheckPowerState));
    m_blocksBroken.Listen(false);
    // The flag is static, so a model destroyed in mid-power must not leave it off.
    PickaxeScript::ShouldTrackSwinging = true;
}

void DivinePickaxeScript::Update() {
    const float offset = engine::Time::time * kLaserScrollPerSecond;
    for (auto& line : DivineLaserLineRenderers)
        if (line) line->textureOffset = offset;
}

void DivinePickaxeScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        PickaxeScript::ShouldTrackSwinging = false;
        if (IntroAnimation) IntroAnimation->Play(AnimationIntroClip);
        StartCoroutine(DivineRun());
    } else if (state == PPC::PowerState::End) {
        for (auto& line : DivineLaserLineRenderers) {
            if (!line) continue;
            engine::Handle<PowerShape> h = line;
            // Owned by this object, so the cancel in Outro reaches it too; the 1 s shrink is over
            // before that comes at 1.5 s.
            engine::Tween::Value(gameObject(), kLaserWidestMultiplier, 0.0f, kShrinkSeconds).setOnUpdate([h](float w) {
                if (h) h->widthMultiplier = w;
            });
        }
        if (IntroAnimation) IntroAnimation->Play(AnimationOutroClip);
        StartCoroutine(Outro());
    }
}

void DivinePickaxeScript::TrackBlockBreaks(BlockIndex block) { m_blocksBroken.Track(block); }

void DivinePickaxeScript::StartDivineLaser() {
    for (auto& line : DivineLaserLineRenderers) {
        if (!line) continue;
        const engine::Vector3 start{line->transform()->localPosition.x, kLaserTop, kLaserDepth};
        // Both points start at the top, so the beam has no length until the tween pulls the second
        // one down. The first stays where it is.
        line->positions = {start, start};
        line->widthMultiplier = 1.0f;
        engine::Handle<PowerShape> h = line;
        engine::GameObject* owner = gameObject();
        // Each line draws its own end height and duration, so the beams land at different depths
        // and moments.
        engine::Tween::Value(owner, kLaserTop, Between(kLowestEnd, kHighestEnd), Between(kShortestShot, kLongestShot))
            .setOnUpdate([h](float y) {
                if (h) h->positions[1].y = y;
            })
            .setOnComplete([h, owner = engine::Handle<engine::GameObject>(owner)] {
                if (!h || !owner) return;
                // Widening begins only once the beam has reached its end, and takes the multiplier
                // from 1 to 15 in 5 s.
                engine::Tween::Value(owner.get(), 1.0f, kLaserWidestMultiplier, kWidenSeconds).setOnUpdate([h](float w) {
                    if (h) h->widthMultiplier = w;
                });
            });
    }
}

engine::Routine DivinePickaxeScript::DivineRun() {
    float cycleSpeed = 1.0f, tempCounter = 0.0f;
    blockInstanceCounter = 0;
    // Cleared before listening starts, so the feed holds this run's breaks only.
    m_blocksBroken.counts.clear();
    m_blocksBroken.Listen(true);
    // The state is looked at before each wait only: a wait begun during the power still breaks.
    while (PPC::CurrentPowerState() == PPC::PowerState::Active) {
        co_await engine::WaitForSeconds{1.0f / cycleSpeed};
        BlockLevelManager::BreakBlocks(1, 0.0f, false, "", false);
        ++blockInstanceCounter;
        tempCounter += 1;
        // The counter has to exceed 1, so the speed rises after every second break: two breaks 1 s
        // apart, two 0.5 s apart, then one every third of a second, where the clamp at 3 holds it.
        if (tempCounter > kBreaksPerStep) {
            tempCounter = 0;
            cycleSpeed = std::clamp(cycleSpeed + 1.0f, 0.0f, kMaxCycle);
        }
    }
    m_blocksBroken.Listen(false);
    m_blocksBroken.ShowAndClear();
}

engine::Routine DivinePickaxeScript::Outro() {
    co_await engine::WaitForSeconds{kOutroSeconds};
    // Cancelled before the widths are zeroed below, or a tween still running could set them again.
    engine::Tween::Cancel(gameObject());
    PickaxeScript::ShouldTrackSwinging = true;
    for (auto& line : DivineLaserLineRenderers)
        if (line) line->widthMultiplier = 0.0f;
}
