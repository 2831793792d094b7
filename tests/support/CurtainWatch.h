#pragma once
// Watches the fade curtain frame by frame for tests of the features that flash it: counts each
// fade that rises from transparent and remembers the colour it rose in. Make it after the scene
// (the overlay of the main scene, or one of its own when there is none).
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "fx/FadeGUI.h"

namespace tw::test {

class CurtainWatch : public engine::Component {
public:
    static CurtainWatch* Begin() {
        if (!FadeGUI::Instance) FadeGUI::CreateOverlay();
        return engine::GameObject::Create("CurtainWatch")->AddComponent<CurtainWatch>();
    }

    int rises = 0;
    engine::Color lastColour;

    // Late, so that the frame's tween steps have run.
    void LateUpdate() override {
        const FadeGUI* fade = FadeGUI::Instance.get();
        const float alpha = fade ? fade->cGroup->alpha : 0.0f;
        if (alpha > 0 && last_ == 0) {
            ++rises;
            lastColour = fade->FadeImage->color;
        }
        last_ = alpha;
    }

private:
    float last_ = 0;
};

inline bool IsWhite(engine::Color c) { return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1; }

} // namespace tw::test
