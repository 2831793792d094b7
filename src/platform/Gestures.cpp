/*
 * Turns pointer movement into strokes and matches them against patterns. The drawing area gathers
 * points in Update and, on release, flips them to y up and passes them to EndStroke, which asks
 * the recognizer and raises the event. Resample and Normalise bring strokes to the same number of
 * points and the same size, for the comparison and for the viewer alike. Both components own a
 * graphics layer from OnEnable to OnDisable.
 */
#include "platform/Gestures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Render.h"

namespace platform {

namespace {
// Over the world and the game's canvases, as a drawing pad on top would be.
constexpr int kPadLayerOrder = 950;
constexpr float kInkSize = 5.0f;

float Length(const Stroke& s) {
    float d = 0;
    for (size_t i = 1; i < s.size(); ++i) d += std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
    return d;
}

// kSamples points evenly along the stroke.
Stroke Resample(const Stroke& s, int n) {
    Stroke out;
    if (s.empty()) return out;
    // The first point is already placed, so n points leave n - 1 gaps: a 31 long stroke with 32
    // samples steps by 1.
    const float step = Length(s) / static_cast<float>(n - 1);
    out.push_back(s.front());
    // A stroke without length would divide by zero below, so its one place is repeated n times.
    if (step <= 0) {
        out.resize(static_cast<size_t>(n), s.front());
        return out;
    }
    float carried = 0;
    engine::Vector2 prev = s.front();
    for (size_t i = 1; i < s.size() && static_cast<int>(out.size()) < n; ++i) {
        engine::Vector2 cur = s[i];
        float d = std::hypot(cur.x - prev.x, cur.y - prev.y);
        while (carried + d >= step && static_cast<int>(out.size()) < n) {
            // carried is the distance walked since the last sample. With step 4, carried 3 and 2
            // left to cur, t is 0.5 and the sample falls halfway.
            const float t = (step - carried) / d;
            prev = {prev.x + (cur.x - prev.x) * t, prev.y + (cur.y - prev.y) * t};
            out.push_back(prev);
            d = std::hypot(cur.x - prev.x, cur.y - prev.y);
            carried = 0;
        }
        carried += d;
        prev = cur;
    }
    while (static_cast<int>(out.size()) < n) out.push_back(s.back());
    return out;
}

// Centred on its middle and scaled so its larger side is 1 (proportions kept).
Stroke Normalise(Stroke s) {
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const auto& p : s) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The floor keeps a stroke of one repeated point from dividing by zero.
    const float size = std::max({maxX - minX, maxY - minY, 1e-6f});
    const engine::Vector2 c{(minX + maxX) / 2, (minY + maxY) / 2};
    for (auto& p : s) p = {(p.x - c.x) / size, (p.y - c.y) / size};
    return s;
}
} // namespace

float GestureRecognizer::Similarity(const Stroke& a, const Stroke& b) {
    if (a.size() < 2 || b.size() < 2) return 0;
    const Stroke p = Normalise(Resample(a, kSamples)), q = Normalise(Resample(b, kSamples));
    float d = 0;
    // Points are paired in drawing order, so direction counts: a horizontal line against its
    // reverse lies about 0.52 apart on average and scores about 0.27.
    for (int i = 0; i < kSamples; ++i) d += std::hypot(p[i].x - q[i].x, p[i].y - q[i].y);
    d /= kSamples;
    // Half the unit box's diagonal is as unalike as two strokes get.
    return std::clamp(1.0f - d / (0.5f * std::sqrt(2.0f)), 0.0f, 1.0f);
}

RecognitionResult GestureRecognizer::Recognize(const Stroke& stroke) const {
    RecognitionResult best{nullptr, 0.0f};
    for (const auto& p : patterns) {
        if (!p) continue;
        const float s = Similarity(stroke, p->points);
        // On a tie the earlier pattern stays, and a score of 0 never matches, even with threshold
        // 0.
        if (s > best.score) best = {p, s};
    }
    // The empty result carries score 1, so callers must test gesture, not score.
    if (!best.gesture || best.score < threshold) return {};
    return best;
}

// ---- the drawing area ----
void GestureDrawingArea::OnEnable() {
    engine::Handle<GestureDrawingArea> self(this);
    layer_ = engine::Graphics::AddLayer(kPadLayerOrder, [self](engine::DrawList& list) {
        if (!self) return;
        for (const auto& p : self->stroke_) list.FillRect({p.x - kInkSize / 2, p.y - kInkSize / 2, kInkSize, kInkSize}, {0.1f, 0.1f, 0.1f, 0.9f});
    });
}

// A stroke still being drawn is dropped without raising onRecognition.
void GestureDrawingArea::OnDisable() {
    if (layer_ >= 0) engine::Graphics::RemoveLayer(layer_);
    layer_ = -1;
    stroke_.clear();
    drawing_ = false;
}

void GestureDrawingArea::Update() {
    const engine::Vector3 m = engine::Input::mousePosition();
    // The pointer's y counts from the bottom and the area's from the top: at height 1080, y 1000
    // becomes 80.
    const engine::Vector2 at{m.x, static_cast<float>(engine::Screen::height) - m.y};
    // Only the press has to be inside the area; the stroke may then run out of it.
    if (engine::Input::GetMouseButtonDown(0) && area.Contains(at)) {
        drawing_ = true;
        stroke_ = {at};
        return;
    }
    if (!drawing_) return;
    if (engine::Input::GetMouseButton(0)) {
        // Moves under 2 pixels are skipped, so a resting pointer adds no points.
        if (stroke_.empty() || std::hypot(stroke_.back().x - at.x, stroke_.back().y - at.y) >= 2) stroke_.push_back(at);
        return;
    }
    drawing_ = false;
    Stroke done;
    done.reserve(stroke_.size());
    for (const auto& p : stroke_) done.push_back({p.x, -p.y});  // patterns keep y up
    // Cleared before the event, so a listener finds the area ready for a new stroke. A mere tap
    // also gets here and ends as the empty result.
    stroke_.clear();
    EndStroke(done);
}

void GestureDrawingArea::EndStroke(const Stroke& stroke) {
    const RecognitionResult r = recognizer ? recognizer->Recognize(stroke) : RecognitionResult{};
    onRecognition.Invoke(r);
}

// ---- the viewer ----
void GestureViewer::OnEnable() {
    engine::Handle<GestureViewer> self(this);
    // One below the drawing pad's order, so the player's ink lies over the pattern.
    layer_ = engine::Graphics::AddLayer(kPadLayerOrder - 1, [self](engine::DrawList& list) {
        if (!self || !self->pattern || self->pattern->points.size() < 2) return;
        const Stroke s = Normalise(Resample(self->pattern->points, GestureRecognizer::kSamples * 2));
        const engine::Rect& r = self->area;
        const float side = std::min(r.width, r.height);
        const engine::Vector2 c = r.center();
        // Normalised points span -0.5 to 0.5, so a 200 by 100 area gives a pattern at most 100
        // pixels across. Subtracting y turns y up into screen y.
        for (const auto& p : s) list.FillRect({c.x + p.x * side - kInkSize / 2, c.y - p.y * side - kInkSize / 2, kInkSize, kInkSize}, self->color);
    });
}

void GestureViewer::OnDisable() {
    if (layer_ >= 0) engine::Graphics::RemoveLayer(layer_);
    layer_ = -1;
}

} // namespace platform
