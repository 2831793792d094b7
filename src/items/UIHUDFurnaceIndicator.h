#pragma once
// The little furnace on the HUD: it fades in on the first tick of a conversion and out when the
// furnace is idle again, showing the furnace picture's frames meanwhile. It lives as long as the
// HUD and listens to the furnace for all of that time.
#include "engine/Object.h"

#include <string>

namespace engine {
class CanvasGroup;
class Image;
class Transform;
} // namespace engine

class UIHUDFurnaceIndicator : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> cg;
    engine::Handle<engine::Image> indicatorImage;
    bool showing = false;
    int tweenID = -1;

    void Start() override;
    void OnDestroy() override;
    void OnTick();

    // The indicator under the picks counter's left end, faded out.
    static UIHUDFurnaceIndicator* Build(engine::Transform* hud);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnFrame(const std::string& frame);
    void Subscribe(bool on);
};
