#pragma once
// The HUD element of the power meter: the equipped pickaxe's power icon, whose fill shows the
// progress of the cooldown; a charge bar that jumps up on each counted break and drains in real
// time; a colour pop in the power colour; the cooldown left as text. It only displays.
#include <cstdint>

#include "engine/Math.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class Animation;
class Canvas;
class Image;
class LocalizationParamsManager;
class Transform;
} // namespace engine

class PickaxePowerGUI : public engine::Component {
public:
    static inline engine::SingleInstance<PickaxePowerGUI> Instance;

    engine::Handle<engine::Image> outlineImage;
    engine::Handle<engine::Image> fillImage;  // fill amount: the cooldown's progress
    engine::Handle<engine::LocalizationParamsManager> cooldownTextParam;
    engine::Handle<engine::Image> powerChargeFill;  // fill amount: the shown charge
    engine::Handle<engine::Animation> cooldownFinishAnimation;
    // The element's own canvas, so the HUD's ability strip can hide it under the primary menus.
    engine::Handle<engine::Canvas> rootCanvas;
    engine::Event<> onCooldownInfoBubbleShow;

    static constexpr float lerpSmoothness = 0.02f;
    engine::Color lerpingPowColor = engine::Color::White();
    int32_t prevCooldown = 0;

    // Restarts the bar's drain after the running power's duration changed.
    void RefreshDurationAnimation();
    // Bound to the icon: during a cooldown shows its time in the info bubble.
    void ToggleCooldownBox();
    void LerpColorPop(float inDuration, float holdDuration, float outDuration);
    void CancelAnimations(bool cancelColorLerp);
    void DepleteChargeBar(float aniTime, bool useUIFillPercent);

    // The icon's fill at a cooldown progress p (0 at its start, 1 at its end): the first and the
    // last 5 % take a fifth and a tenth of the icon, so the start and the end are seen to move.
    static float CooldownIconFill(float p);

    // Builds the element into the HUD.
    static void Build(engine::Transform* hud);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPowerProgressUpdate();
    void OnPowerEvent(PickaxePowerStates::PowerState state);
    void OnPickaxeChange();
    void StopRoutine(uint64_t& id);

    uint64_t lerpFunc = 0;
    uint64_t powerbarTweeningRoutine = 0;
};
