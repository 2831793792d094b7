#pragma once
// Scroll speeds of the mouse wheel for the two desktop systems that have one set. This build runs
// where neither applies (the window's scroll views are dragged), so it only finds its scroll view.
#include "engine/Object.h"

namespace engine {
class ScrollRect;
}

class UIScrollRectSensitivity : public engine::Component {
public:
    float osxSens = 2;
    float windowsSens = 25;
    engine::Handle<engine::ScrollRect> targetRect;  // its own when not set

    void Awake() override;

protected:
    bool WantsUpdate() const override { return false; }
};
