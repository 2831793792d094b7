#pragma once
// Scene components through which features break blocks without code of their own: animations and
// controls call their operations, and the field's multi-break does the rest.
//   BlockBreakHelper      a multi-break with the settings of its scene object, no tag;
//   BlockExplosionHelper  one by one with the kill feed, under its scene object's name;
//   AutoBlockBreakHelper  one block per tick of a named timer while it is enabled;
//   InstantBlockBreakHelper  every active hit breaks its block while it is enabled.
// The explosion that breaks blocks 0.1 s apart and then lists them is ExplodeBlocks.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "pickaxes/Pickaxe.h"

namespace engine {
class AudioClip;
}

class BlockBreakHelper : public engine::Component {
public:
    bool ShouldOptimize = false;
    bool ShouldUseKillFeed = false;

    void BreakBlocks(int32_t quantity);

protected:
    bool WantsUpdate() const override { return false; }
};

class BlockExplosionHelper : public engine::Component {
public:
    void ExplodeBlocks(int32_t quantity);

protected:
    bool WantsUpdate() const override { return false; }
};

// Two of these with the same timer name share one timer. Disabling only stops the timer: its
// callback stays on it, so enabling again restarts the same timer with the same callback and the
// tick never runs twice per interval.
class AutoBlockBreakHelper : public engine::Component {
public:
    std::string TimerName;
    float DelayInSecondsBeforeStarting = 0.0f;
    float IntervalInSeconds = 1.0f;
    std::shared_ptr<engine::AudioClip> AudioClipToPlayForBreaking;

    void StartBreaking();
    void StopBreaking();

    void OnEnable() override { StartBreaking(); }
    void OnDisable() override { StopBreaking(); }
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Tick();
};

// Its modifier of the active damage lasts exactly as long as it is enabled.
class InstantBlockBreakHelper : public engine::Component {
public:
    Pickaxe pickaxeEnumToUse = Pickaxe::Wood;

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }
};
