#pragma once
// Changes an element's horizontal insets when the screen's aspect ratio (height over width)
// passes a threshold. It looks once, when it wakes; later changes of the screen are not followed.
// Matching entries apply in order, so a later one overrides an earlier one.
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
}

class UIConfigTransform : public engine::Component {
public:
    struct RectConfigData {
        bool isAspectRatio = false;  // the only kind of condition
        bool testGreaterThan = false;
        float aspectRatioThreshold = 0;  // height / width
        bool changeHorizOffsets = false;
        engine::Vector2 newHorizOffset;  // x: left inset, y: right inset
    };

    engine::Handle<engine::RectTransform> RootTransform;
    std::vector<RectConfigData> configData;

    bool IsConditionMet(const RectConfigData& config) const;
    void ApplyConfig(const RectConfigData& config);
    static float GetAspectRatio();

    void Awake() override;

protected:
    bool WantsUpdate() const override { return false; }
};
