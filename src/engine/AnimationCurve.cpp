/*
 * Evaluates a curve by mapping the time into the range of the keys, finding the two keys around it
 * and blending them with their tangents. Keys enter through AddKey, which keeps them sorted with
 * no two at the same time; the searches, Wrap and the division in Evaluate rely on that.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // From (0, 0) to (2, 10) the slope is 5. With equal times it is 0, and the second key replaces
    // the first.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        at = keys_.insert(at, key);
    }
    return static_cast<int>(at - keys_.begin());
}

float AnimationCurve::Wrap(float time) const {
    const float first = keys_.front().time, last = keys_.back().time, span = last - first;
    bool before = time < first;
    if (!before && time <= last) return time;
    WrapMode mode = before ? preWrapMode : postWrapMode;
    if (span <= 0) return first;
    // Keys from 1 to 3, time 4.5: Loop gives 2.5, PingPong 1.5. For time 0.5, fmod gives -0.5,
    // which Loop lifts by the span to 2.5.
    if (mode == WrapMode::Loop) {
        float r = std::fmod(time - first, span);
        return first + (r < 0 ? r + span : r);
    }
    if (mode == WrapMode::PingPong) {
        float r = std::fmod(std::fabs(time - first), 2 * span);
        return first + (r > span ? 2 * span - r : r);
    }
    return before ? first : last;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    float t = Wrap(time);
    // A time exactly on a key uses the piece starting there; on the last key there is none, so its
    // value is returned.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Without this, an infinite tangent times a weight of 0 would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float dt = b.time - a.time;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Halfway the weights are 0.5, 0.125, 0.5 and -0.125. Tangents are per unit of time, hence the
    // factor dt.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * a.outTangent * dt + h01 * b.value + h11 * b.inTangent * dt;
}

} // namespace engine
