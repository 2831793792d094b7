#pragma once
// Tells the screen it sits on whether the device is a narrow phone or a tablet, by raising one of
// two events that the screen's template wires; in between it raises nothing. It looks once when
// it wakes (unless told not to) and again whenever asked.
#include "engine/Object.h"
#include "engine/SceneEvent.h"

class UIAspectRatioAdjustHelper : public engine::Component {
public:
    // Screen width over height.
    static constexpr float NarrowAspectRatio = 0.4865f;
    static constexpr float TabletAspectRatio = 0.74f;
    // The headings the settings editor shows above the two events.
    static constexpr const char* narrow_h = "Narrow Phone (eg: iphoneX) & Narrower Adjustments";
    static constexpr const char* tablet_h = "Tablet & Wider Adjustments";

    engine::SceneEvent<> OnNarrowAdjust;
    engine::SceneEvent<> OnTabletAdjust;
    bool OnAwake = true;

    void CheckForAdjustment();

    void Awake() override;

protected:
    bool WantsUpdate() const override { return false; }
};
