#pragma once
// Watches the screen effects frame by frame for tests of the features that use them: counts each
// fade of the curtain that rises from transparent (with the colour it rose in) and each wobble of
// the main camera that starts from still. Make it after the scene (a curtain of its own is made
// when the scene has none).
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "fx/FadeGUI.h"
#include "fx/cameraAnimation.h"

namespace tw::test {

class EffectWatch : public engine::Component {
public:
    static EffectWatch* Begin() {
        if (!FadeGUI::Instance) FadeGUI::CreateOverlay();
        return engine::GameObject::Create("EffectWatch")->AddComponent<EffectWatch>();
    }

    int rises = 0;
    engine::Color lastColour;
    int quakes = 0;

    // Late, so that the frame's tween steps and routines have run.
    void LateUpdate() override {
        const FadeGUI* fade = FadeGUI::Instance.get();
        const float alpha = fade ? fade->cGroup->alpha : 0.0f;
        if (alpha > 0 && last_ == 0) {
            ++rises;
            lastColour = fade->FadeImage->color;
        }
        last_ = alpha;
        const cameraAnimation* cam = cameraAnimation::Current();
        const bool wobbling = cam && cam->quakeOn;
        if (wobbling && !wobbling_) ++quakes;
        wobbling_ = wobbling;
    }

private:
    float last_ = 0;
    bool wobbling_ = false;
};

inline bool IsWhite(engine::Color c) { return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1; }

} // namespace tw::test
