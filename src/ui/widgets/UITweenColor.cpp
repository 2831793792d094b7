/*
 * Drives the blend from a coroutine that runs while m_playing holds, restarted by Play and left to
 * run out by Stop.
 */
#include "ui/widgets/UITweenColor.h"

#include "core/CoroutineUtility.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"

using namespace engine;

void UITweenColor::OnEnable() {
    if (playOnEnable) DelayPlay();
    if (startAtIndexColor && !colors.empty() && targetGraphic) targetGraphic->color = colors.front();
}

void UITweenColor::Play() {
    time = playStartOffsetTime;
    // Set before Blend starts, because its loop ends on false.
    m_playing = true;
    // One blend at a time: a second one would advance the same cycle twice a frame.
    StopCoroutine(routine_);
    routine_ = StartCoroutine(Blend());
}

void UITweenColor::DelayPlay() {
    if (delayPlayTime <= 0) {
        Play();
        return;
    }
    Handle<UITweenColor> self(this);
    StartCoroutine(CoroutineUtility::SimpleTimer(delayPlayTime, [self] {
        if (self) self->Play();
    }));
}

void UITweenColor::Stop() { m_playing = false; }

Routine UITweenColor::Blend() {
    float noted = Time::time;
    while (m_playing) {
        // Zero on the first pass, so the cycle begins exactly at the offset.
        const float step = Time::time - noted;
        if (colors.size() >= 2) {
            // At time 0.5 with duration 2 the curve is read at 0.25; a share of 0.25 becomes 0.75
            // when reversed.
            float share = animCurve.Evaluate(time / duration);
            if (reverse) share = 1 - share;
            time += step;
            if (Graphic* g = targetGraphic.get()) g->color = Lerp(colors[0], colors[1], share);
        }
        noted = Time::time;
        co_await NextFrame{};
    }
}
