#pragma once
// Our drawn-gesture recognizer: named stroke patterns, a recognizer that holds the patterns it
// accepts now and matches a drawn stroke against them (the stroke resampled, centred and scaled to
// a unit box, then compared point by point), a drawing area that collects the player's strokes in
// a screen rectangle and reports the best match when a stroke ends, and a view that draws one
// pattern. A match below the recognizer's threshold is the empty result: no pattern, score 1.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace platform {

using Stroke = std::vector<engine::Vector2>;

struct GesturePattern {
    std::string name;
    Stroke points;  // any units; y up
};

struct RecognitionResult {
    std::shared_ptr<const GesturePattern> gesture;  // none: nothing matched
    float score = 1.0f;                             // 0..1, 1 for the empty result
};

class GestureRecognizer {
public:
    static constexpr int kSamples = 32;
    float threshold = 0.8f;
    std::vector<std::shared_ptr<const GesturePattern>> patterns;  // accepted now

    RecognitionResult Recognize(const Stroke& stroke) const;
    // How alike two strokes look, 0..1.
    static float Similarity(const Stroke& a, const Stroke& b);
};

// Collects strokes drawn with the pointer inside `area` (screen pixels, origin top-left) while it
// is enabled, and raises onRecognition with the recognizer's answer as each stroke ends.
class GestureDrawingArea : public engine::Component {
public:
    engine::Rect area;
    std::shared_ptr<GestureRecognizer> recognizer;
    engine::Event<const RecognitionResult&> onRecognition;

    // What a finished stroke gives (tests and the frame call it).
    void EndStroke(const Stroke& stroke);
    const Stroke& CurrentStroke() const { return stroke_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Stroke stroke_;  // top-left screen pixels
    bool drawing_ = false;
    int layer_ = -1;
};

// Draws one pattern's stroke in a screen rectangle.
class GestureViewer : public engine::Component {
public:
    engine::Rect area;
    engine::Color color{0.15f, 0.12f, 0.1f, 0.9f};
    std::shared_ptr<const GesturePattern> pattern;

    void SetPattern(std::shared_ptr<const GesturePattern> p) { pattern = std::move(p); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    int layer_ = -1;
};

} // namespace platform
