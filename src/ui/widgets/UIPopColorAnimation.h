#pragma once
// A pop that draws the eye to an element: it grows to 1.2 and back, each half in PopDuration, and
// can flash its image and text to a colour and back at the same time. A pop during a running one
// cancels it and pops again from wherever the element had got to.
#include <array>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
class Text;
} // namespace engine

class UIPopColorAnimation : public engine::Component {
public:
    static constexpr float kPopScale = 1.2f;

    bool AnimateOnStart = false;
    bool WithColor = false;
    engine::Color PopColor = engine::Color::White();
    engine::Handle<engine::Text> PopText;
    engine::Handle<engine::Image> PopImage;
    float PopDuration = 0.1f;

    void DoAnimation();
    // The running tweens: image colour, text colour, scale; -1 for none.
    const std::array<int, 3>& TweenIDs() const { return tweenIDs; }

    void Awake() override;
    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    enum Slot { kImageColor = 0, kTextColor = 1, kScale = 2 };
    void Flash(engine::Graphic* graphic, Slot slot, engine::Color back);

    engine::Handle<engine::RectTransform> myTransform;
    std::array<int, 3> tweenIDs{-1, -1, -1};
    engine::Color defaultImgColor = engine::Color::White();
    engine::Color defaultTxtColor = engine::Color::White();
};
