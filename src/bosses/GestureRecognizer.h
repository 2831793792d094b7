#pragma once
// A small stroke recognizer: a drawn stroke is resampled to evenly spaced points, moved to its
// centre and scaled to a unit box, then compared with each stored pattern by the mean distance of
// matching points (drawn either way round). The pattern list can be replaced at any time. As a UI
// pointer handler it collects the mouse's or finger's stroke from press to release.
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

struct GesturePattern {
    std::string name;
    std::vector<engine::Vector2> points;  // as drawn, any scale (y up)
};

class GestureRecognizer : public engine::Component, public engine::IPointerHandler {
public:
    static constexpr int kSamples = 32;
    std::vector<std::shared_ptr<GesturePattern>> patterns;
    float maxMeanDistance = 0.2f;  // in unit-box widths
    engine::Event<const GesturePattern&> OnRecognized;
    engine::Event<> OnNotRecognized;

    // The stroke resampled to kSamples points, centred, its larger side scaled to 1.
    static std::vector<engine::Vector2> Normalize(const std::vector<engine::Vector2>& stroke);
    static float MeanDistance(const std::vector<engine::Vector2>& a, const std::vector<engine::Vector2>& b);
    // The closest pattern within maxMeanDistance, or none.
    const GesturePattern* Recognize(const std::vector<engine::Vector2>& stroke) const;
    // Judges a finished stroke and raises the matching event.
    void Submit(const std::vector<engine::Vector2>& stroke);

    bool HandlesPointer(engine::PointerEventKind kind) const override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::vector<engine::Vector2> stroke_;
};
