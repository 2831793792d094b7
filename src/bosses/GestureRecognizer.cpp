/*
 * Turns the points gathered between press and release into one of two events. The pointer handlers
 * fill stroke_, and the release hands it to Submit, which asks Recognize for a match. The stroke
 * and the patterns both pass through Normalize before MeanDistance, so place and size stop
 * mattering while rotation still does. An empty result from Normalize stands for a stroke with no
 * usable shape.
 */
#include "bosses/GestureRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace engine;

namespace {
constexpr size_t kMinStrokePoints = 4;  // fewer is a tap, not a drawing
constexpr float kMinStrokeSize = 1e-3f;

float PathLength(const std::vector<Vector2>& p) {
    float total = 0;
    for (size_t i = 1; i < p.size(); ++i) total += (p[i] - p[i - 1]).Magnitude();
    return total;
}
} // namespace

std::vector<Vector2> GestureRecognizer::Normalize(const std::vector<Vector2>& stroke) {
    if (stroke.size() < 2) return {};
    // kSamples points have one gap fewer between them, so a stroke 62 long gets a step of 62 / 31
    // = 2.
    const float step = PathLength(stroke) / static_cast<float>(kSamples - 1);
    if (step <= 0) return {};
    std::vector<Vector2> out{stroke.front()};
    // Length walked since the last emitted point. With a step of 2 and segments of 3, the first is
    // cut at 2 and carries 1 over, so the second is cut at t = (2 - 1) / 3.
    float carried = 0;
    Vector2 prev = stroke.front();
    for (size_t i = 1; i < stroke.size() && out.size() < kSamples; ++i) {
        Vector2 cur = stroke[i];
        float seg = (cur - prev).Magnitude();
        while (carried + seg >= step && out.size() < kSamples) {
            const float t = (step - carried) / seg;
            prev = prev + (cur - prev) * t;
            out.push_back(prev);
            seg = (cur - prev).Magnitude();
            carried = 0;
        }
        carried += seg;
        prev = cur;
    }
    while (out.size() < kSamples) out.push_back(stroke.back());
    Vector2 lo = out.front(), hi = out.front(), centre{0, 0};
    for (const Vector2& v : out) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
        centre = centre + v;
    }
    centre = centre * (1.0f / static_cast<float>(out.size()));
    // One divisor for both axes keeps the proportions: a 4 by 2 drawing becomes 1 by 0.5.
    const float size = std::max(hi.x - lo.x, hi.y - lo.y);
    if (size < kMinStrokeSize) return {};
    for (Vector2& v : out) v = (v - centre) * (1.0f / size);
    return out;
}

float GestureRecognizer::MeanDistance(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    // Infinity makes an empty or mismatched shape lose against any finite maxMeanDistance.
    if (a.size() != b.size() || a.empty()) return std::numeric_limits<float>::infinity();
    float forward = 0, backward = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        forward += (a[i] - b[i]).Magnitude();
        backward += (a[i] - b[b.size() - 1 - i]).Magnitude();
    }
    return std::min(forward, backward) / static_cast<float>(a.size());
}

const GesturePattern* GestureRecognizer::Recognize(const std::vector<Vector2>& stroke) const {
    if (stroke.size() < kMinStrokePoints) return nullptr;
    const std::vector<Vector2> drawn = Normalize(stroke);
    const GesturePattern* best = nullptr;
    // Starting at the limit accepts a distance exactly on it, and of two equal patterns the later
    // one wins.
    float bestDistance = maxMeanDistance;
    for (const auto& pattern : patterns) {
        if (!pattern) continue;
        const float d = MeanDistance(drawn, Normalize(pattern->points));
        if (d <= bestDistance) {
            bestDistance = d;
            best = pattern.get();
        }
    }
    return best;
}

void GestureRecognizer::Submit(const std::vector<Vector2>& stroke) {
    if (stroke.size() < kMinStrokePoints) return;  // a tap
    if (const GesturePattern* match = Recognize(stroke)) OnRecognized.Invoke(*match);
    else OnNotRecognized.Invoke();
}

bool GestureRecognizer::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Down || kind == PointerEventKind::Up || kind == PointerEventKind::BeginDrag ||
           kind == PointerEventKind::Drag;
}

void GestureRecognizer::OnPointerDown(PointerEventData& data) {
    stroke_.clear();
    stroke_.push_back(data.position);
}

void GestureRecognizer::OnDrag(PointerEventData& data) {
    // A pointer at rest adds nothing, so a press and release on one spot stays a single point,
    // which Submit drops as a tap.
    if (stroke_.empty() || (data.position - stroke_.back()).Magnitude() > 0) stroke_.push_back(data.position);
}

void GestureRecognizer::OnPointerUp(PointerEventData& data) {
    OnDrag(data);
    std::vector<Vector2> done;
    // Emptied before the events go out, and also when the component is disabled, so no points leak
    // into the next stroke.
    done.swap(stroke_);
    if (isActiveAndEnabled()) Submit(done);
}
