#pragma once
// Blends a graphic between two colours along a curve, frame by frame in game time: the curve maps
// the elapsed time (in units of `duration`) to the share of the second colour. Whether the cycle
// repeats is the curve's own wrap mode. With fewer than two colours the colour is left alone.
#include <cstdint>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Graphic;
}

class UITweenColor : public engine::Component {
public:
    engine::Handle<engine::Graphic> targetGraphic;
    std::vector<engine::Color> colors;  // only the first two are used
    float duration = 1;
    engine::AnimationCurve animCurve;
    bool playOnEnable = true;
    float delayPlayTime = 0;
    float playStartOffsetTime = 0;
    bool reverse = false;
    bool startAtIndexColor = true;

    float time = 0;  // of the running cycle

    // Restarts the cycle from playStartOffsetTime.
    void Play();
    void DelayPlay();
    // Ends the blending at its next step; the colour stays where it was.
    void Stop();
    bool IsPlaying() const { return m_playing; }

    void OnEnable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Blend();
    bool m_playing = false;
    uint64_t routine_ = 0;
};
