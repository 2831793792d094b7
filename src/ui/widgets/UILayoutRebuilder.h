#pragma once
// Lets a screen's bindings lay out a rectangle at once, or ask for it at the next layout pass.
#include "engine/Object.h"

namespace engine {
class RectTransform;
}

class UILayoutRebuilder : public engine::Component {
public:
    engine::Handle<engine::RectTransform> target;

    void ForceRebuildTargetLayout();
    void ForceRebuildParameterLayout(engine::RectTransform* p_rect);
    void MarkTargetForRebuild();
    void MarkParameterLayout(engine::RectTransform* p_rect);

protected:
    bool WantsUpdate() const override { return false; }
};
