#pragma once
// Sizes its rectangle to what its layout group's children take: the preferred height (or width)
// is the far edge of the last child the group placed, plus the group's padding. It fits only when
// asked (Fit, after the group laid out), so a fitted column costs nothing in later frames.
#include "engine/Object.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace engine
