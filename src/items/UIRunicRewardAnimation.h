#pragma once
// The screen "RunicRewardAnimation": the runic a player just received, shown by the runic machine
// and by every other runic grant. Five seconds after it shows (or earlier, when its animation says
// so) the icon flies into the HUD and the screen goes for good.
#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreen.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class UIRunicRewardAnimation : public UIScreenManager::UIScreen {
public:
    static constexpr const char* PrefabScreenName = ScreenNames::RunicRewardAnimation;
    static constexpr float kShownSeconds = 5.0f;
    static constexpr float kFlightSeconds = 0.8f;

    // ---- given with the template ----
    engine::Handle<engine::Image> runicIcon;
    engine::Handle<engine::RectTransform> runicIconRect;
    engine::Handle<engine::Text> RunicCountText;

    bool completeCalled = false;

    // Writes the count when it is above 0 (else the template's text stays).
    void SetRunicCount(int32_t count);
    void Show() override;
    // Once: the icon flies into the HUD's first item-flight slot, and the screen is removed.
    void FinishAnimation();

    static void RegisterTemplate();

private:
    engine::Routine FinishAfter(float seconds);
};
