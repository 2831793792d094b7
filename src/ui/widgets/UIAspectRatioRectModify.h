#pragma once
// Moves an element up or down for given ranges of the screen's aspect ratio (width over height).
// Every matching range adds its offset, and every call moves the element again; it is called once
// when it wakes (unless told not to).
#include <vector>

#include "engine/Object.h"

namespace engine {
class RectTransform;
}

struct FloatRange {
    float min = 0;
    float max = 0;
};

class UIAspectRatioRectModify : public engine::Component {
public:
    struct AspectRatioRectAdjustment {
        FloatRange aspectRangeToAdjust;
        float yPosition = 0;  // added to the anchored vertical position
    };

    bool OnAwake = true;
    engine::Handle<engine::RectTransform> RectToAdjust;
    std::vector<AspectRatioRectAdjustment> AspectRatioAdjustments;

    void CheckForAdjustment();

    void Awake() override;

protected:
    bool WantsUpdate() const override { return false; }
};
