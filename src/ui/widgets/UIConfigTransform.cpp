/*
 * Tests each entry against the screen's height over width and writes the insets of those that
 * match.
 */
#include "ui/widgets/UIConfigTransform.h"

#include "engine/Application.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void UIConfigTransform::Awake() {
    if (!RootTransform || configData.empty()) return;
    for (const RectConfigData& config : configData)
        if (IsConditionMet(config)) ApplyConfig(config);
}

float UIConfigTransform::GetAspectRatio() {
    return static_cast<float>(Screen::height) / static_cast<float>(Screen::width);
}

bool UIConfigTransform::IsConditionMet(const RectConfigData& config) const {
    if (!config.isAspectRatio) return false;
    const float ratio = GetAspectRatio();
    // The threshold itself passes in both directions.
    return config.testGreaterThan ? ratio >= config.aspectRatioThreshold : ratio <= config.aspectRatioThreshold;
}

void UIConfigTransform::ApplyConfig(const RectConfigData& config) {
    RectTransform* rt = RootTransform.get();
    if (!rt || !config.changeHorizOffsets) return;
    // The vertical insets stay.
    rt->set_offsetMin({config.newHorizOffset.x, rt->offsetMin().y});
    // offsetMax counts from the right edge, so the right inset is negated: newHorizOffset {20, 30}
    // gives x offsets 20 and -30.
    rt->set_offsetMax({-config.newHorizOffset.y, rt->offsetMax().y});
}
