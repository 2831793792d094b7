#pragma once
// The camera-shake helper: one-off shakes, each with a magnitude, a roughness (how fast it
// trembles), fade-in and fade-out times and how strongly it moves and turns each axis. The shaker
// moves and turns its own object (the camera, or the rig it sits on) by the sum of the running
// shakes, on top of whatever else moves it, and takes its offset back when a shake ends or it is
// disabled. Shakes follow scaled time. The trembling is smooth noise, the same on every run.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"

namespace engine {

struct CameraShakeInstance {
    float magnitude = 0;
    float roughness = 0;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    Vector3 positionInfluence;
    Vector3 rotationInfluence;  // degrees at full magnitude
    float time = 0;             // since the shake began
    uint32_t seed = 0;
    // 0..1: rising over the fade-in, then dying away over the fade-out.
    float Amount() const;
    bool Done() const { return time >= fadeInDuration + fadeOutDuration; }
};

class CameraShaker : public Component {
public:
    // The shared shaker: the latest one that woke and still lives.
    static CameraShaker* Instance() { return instance_.get(); }

    Vector3 DefaultPosInfluence{0.15f, 0.15f, 0.15f};
    Vector3 DefaultRotInfluence{1, 1, 1};

    CameraShakeInstance ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    CameraShakeInstance ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                                  Vector3 posInfluence, Vector3 rotInfluence);

    // What tests and the debug view read: the running shakes, every shake begun so far, and the
    // offset applied now.
    const std::vector<CameraShakeInstance>& ShakeInstances() const { return shakes_; }
    int32_t ShakeCount() const { return count_; }
    const std::optional<CameraShakeInstance>& LastShake() const { return last_; }
    Vector3 positionOffset() const { return appliedPos_; }
    Vector3 rotationOffset() const { return appliedRot_; }

    void Awake() override { instance_.ClaimLast(this); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Apply(Vector3 pos, Vector3 rot);
    static inline SingleInstance<CameraShaker> instance_{};
    std::vector<CameraShakeInstance> shakes_;
    std::optional<CameraShakeInstance> last_;
    int32_t count_ = 0;
    Vector3 appliedPos_, appliedRot_;
};

} // namespace engine
