#pragma once
// A curve of keys over time, evaluated as the engine's animation curves are: cubic Hermite pieces
// between keys from each key's in and out tangents (an infinite tangent holds the value until the
// next key), and a wrap mode before the first key and after the last.
#include <vector>

namespace engine {

// How time runs outside a curve's keys, or what a clip does at its end. Once stops a clip;
// ClampForever holds its last frame; Default is the clip's own mode (Once for a curve).
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    // Keeps the keys in time order; a key at the time of another replaces it. Returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // 0 without keys; a single key's value everywhere.
    float Evaluate(float time) const;

private:
    float Wrap(float time) const;
    std::vector<Keyframe> keys_;
};

} // namespace engine
