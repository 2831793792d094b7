#pragma once
// Watches the screen's size and orientation and tells the game when they change.
#include <array>
#include <map>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"

class GUIextensions : public engine::Component {
public:
    enum class AspectRatio { LAND_5_4 = 0, LAND_16_9 = 1, LAND_16_10 = 2, PORT_3_4 = 3, PORT_9_16 = 4, PORT_9_19p5 = 5 };

    static constexpr int MIN_DIMENSION = 100;
    static constexpr bool AUTO_ROTATE_ENABLED = false;
    static constexpr float SCREEN_CHECK_FREQ = 0.2f;
    static constexpr float MOBILE_SCREEN_CHECK_FREQ = 1.0f;

    std::map<AspectRatio, float> aspectRatioFloats;
    static constexpr std::array<AspectRatio, 3> LAND_RATIOS = {AspectRatio::LAND_5_4, AspectRatio::LAND_16_9,
                                                               AspectRatio::LAND_16_10};
    static constexpr std::array<AspectRatio, 3> PORT_RATIOS = {AspectRatio::PORT_3_4, AspectRatio::PORT_9_16,
                                                               AspectRatio::PORT_9_19p5};
    int lastWidth = 0, lastHeight = 0;
    int dragWidth = 0, dragHeight = 0;
    bool isDragging = false;
    bool watchesDrags = false;

    static std::map<AspectRatio, float> CamXOffsets;
    static bool IsLandscape;
    static bool HasAutoAspectRatio;
    static AspectRatio CurrentAspectRatio;
    static int desiredWidth;
    static int desiredHeight;
    static engine::Event<> ScreenRescaled;
    static engine::Event<> ScreenLandscapeSwap;
    static engine::SingleInstance<GUIextensions> Instance;

    GUIextensions();
    static void ChangeOrientation(bool EnableLandscape);
    AspectRatio ClosestAspectRatio(float wantedAspectRatio) const;
    // Among the landscape or the portrait classes.
    AspectRatio ClosestAspectRatio(float wantedAspectRatio, bool landscape) const;
    void ResizeCheckMobile();
    void ResizeCheck();
    // A desktop window is resized by hand: every change is snapped by the drag check, which runs
    // from now on, and the phone's check stands down (taking a change first, it left it unsnapped).
    void WatchWindowDrags();
    void ScreenHasScaled(int newWidth, int newHeight);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetForTests();

protected:
    bool WantsUpdate() const override { return false; }
};
