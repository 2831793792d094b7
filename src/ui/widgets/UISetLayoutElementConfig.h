#pragma once
// Switches a layout element between numbered size configurations, at once or tweened. Each
// configuration says which of the six sizes it sets; the others are left alone.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Object.h"

namespace engine {
class LayoutElement;
}

class UISetLayoutElementConfig : public engine::Component {
public:
    struct UILayoutConfig {
        int32_t layoutID = 0;
        bool minWidth = false;
        float minWidthFloat = 0;
        bool minHeight = false;
        float minHeightFloat = 0;
        bool prefWidth = false;
        float preferredWidthFloat = 0;
        bool prefHeight = false;
        float preferredHeightFloat = 0;
        bool flexWidth = false;
        float flexibleWidthFloat = 0;
        bool flexHeight = false;
        float flexibleHeightFloat = 0;
        bool withTween = false;
        float tweenDuration = 0;  // seconds
    };

    engine::Handle<engine::LayoutElement> target;
    std::vector<UILayoutConfig> layoutConfigs;

    // The first configuration with that id; none found does nothing.
    void SetLayoutConfig(int32_t configID);
    void SetupLayout(const UILayoutConfig& config);
    // A value tween from startVal to targetVal that hands every step's value to valueChangeFn.
    void TweenValue(std::function<void(float)> valueChangeFn, float startVal, float targetVal, float duration);

protected:
    bool WantsUpdate() const override { return false; }
};
