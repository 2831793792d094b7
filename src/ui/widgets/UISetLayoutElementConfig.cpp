/*
 * Picks a configuration by its number and writes its sizes to the target element, either straight
 * away or through one value tween per size.
 */
#include "ui/widgets/UISetLayoutElementConfig.h"

#include "engine/Tween.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;

void UISetLayoutElementConfig::SetLayoutConfig(int32_t configID) {
    for (const UILayoutConfig& config : layoutConfigs)
        if (config.layoutID == configID) {
            SetupLayout(config);
            return;
        }
}

void UISetLayoutElementConfig::SetupLayout(const UILayoutConfig& config) {
    LayoutElement* element = target.get();
    if (!element) return;
    // In this order: minimum, preferred, flexible; width before height.
    struct Property {
        bool on;
        float wanted;
        float LayoutElement::*size;
    };
    // Each row ties a switch and a wanted value to the field it governs, so one loop serves all
    // six: with only minWidth on, at 120, the first row writes 120 and the other five are passed
    // over.
    const Property properties[] = {
        {config.minWidth, config.minWidthFloat, &LayoutElement::minWidth},
        {config.minHeight, config.minHeightFloat, &LayoutElement::minHeight},
        {config.prefWidth, config.preferredWidthFloat, &LayoutElement::preferredWidth},
        {config.prefHeight, config.preferredHeightFloat, &LayoutElement::preferredHeight},
        {config.flexWidth, config.flexibleWidthFloat, &LayoutElement::flexibleWidth},
        {config.flexHeight, config.flexibleHeightFloat, &LayoutElement::flexibleHeight},
    };
    for (const Property& p : properties) {
        const float now = element->*p.size;
        if (!p.on || now == p.wanted) continue;
        if (!config.withTween) {
            element->*p.size = p.wanted;
            continue;
        }
        // The tween outlives this call, so its step holds a handle instead of the raw element, and
        // its own copy of the member pointer, since the rows die on return.
        Handle<LayoutElement> h(element);
        auto size = p.size;
        TweenValue([h, size](float v) { if (h) h.get()->*size = v; }, now, p.wanted, config.tweenDuration);
    }
}

void UISetLayoutElementConfig::TweenValue(std::function<void(float)> valueChangeFn, float startVal, float targetVal,
                                          float duration) {
    Tween::Value(gameObject(), startVal, targetVal, duration).setOnUpdate(std::move(valueChangeFn));
}
