#pragma once
// Sets a camera's field of view for the store build the game runs as, at once or with a short
// tween. This game is the Google Play store's phone game, so only activeGooglePlay decides; the
// other store flags are kept for the scenes that set them.
#include "engine/Object.h"

namespace engine {
class Camera;
}

class ChangeSettingPerPlatform : public engine::Component {
public:
    engine::Handle<engine::Camera> CameraInstance;
    float FieldOfView = 60;
    bool activeIOS = false, activeGooglePlay = false, activeAmazon = false, activeWinPhone = false, activeWebFB = false,
         activeWebKong = false, activeSteam = false;
    bool ShouldAnimate = false;
    static constexpr float kAnimateSeconds = 0.5f;

    // Both apply the change again (bound to scene events).
    void ApplyChange();
    void UpdateChange() { ApplyChange(); }

    void Awake() override { ApplyChange(); }

protected:
    bool WantsUpdate() const override { return false; }
};
