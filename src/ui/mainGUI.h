#pragma once
// The frame of the legacy immediate-mode layer: one component on the main scene's "GUI" object,
// which the resource manager keeps (ResourceManager::mainGUI). It lays out the rectangles the
// legacy pieces read (floating numbers, inventory pops, legacy popups) from the screen size and
// again on every rescale, draws the layer's base (the non-production notice and the current
// view), keeps the game-wide busy map that features set while they hold the screen, turns
// sideways swipes over the middle band into a swipe of the top screen, and runs the glow pulse
// the pickaxe glows read.
//
// The busy map and the rectangles are class-level: the map survives scene changes and is cleared
// only when a save is loaded (ClearGUIState). Main thread only.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Delegate.h"
#include "engine/Enum.h"
#include "engine/Gui.h"
#include "engine/Math.h"

#define TW_MAINGUI_GUISTATE_MEMBERS(X) \
    X(PickaxeAndChest, 0)              \
    X(CloudOperation, 1)               \
    X(OldTutorials, 2)                 \
    X(PopupViews, 3)                   \
    X(AdFetch, 4)                      \
    X(IdleReward, 5)                   \
    X(DailyReward, 6)                  \
    X(AdShow, 7)                       \
    X(NewUIEgg, 8)                     \
    X(BossEvent, 9)                    \
    X(NewUIPopup, 10)

// The immediate-mode layer draws a lower depth over a higher one, so popups cover the frame.
#define TW_MAINGUI_GUIDEPTHS_MEMBERS(X) \
    X(alertView, 0)                     \
    X(idleRewardView, 1)                \
    X(popupView, 2)                     \
    X(tutorials, 3)                     \
    X(hud, 4)                           \
    X(baseLayer, 5)                     \
    X(mobLayer, 6)                      \
    X(underLayer, 7)

#define TW_MAINGUI_GUIVIEW_MEMBERS(X) X(defaultGUI, 0)

class mainGUI : public engine::GuiBehaviour {
public:
    TW_NESTED_ENUM(GUIState, int32_t, TW_MAINGUI_GUISTATE_MEMBERS)
    TW_NESTED_ENUM(GUIdepths, int32_t, TW_MAINGUI_GUIDEPTHS_MEMBERS)
    TW_NESTED_ENUM(GUIview, int32_t, TW_MAINGUI_GUIVIEW_MEMBERS)
    using GUIMethod = engine::Action;

    static constexpr int Depth(GUIdepths d) { return static_cast<int>(d); }
    // The main scene's frame (the resource manager's reference), or null outside it.
    static mainGUI* Find();

    // The production backend title: the stored setting "BackendProductionTitleId", whose default
    // is the built-in title, so a default build shows no notice.
    static constexpr const char* kProductionTitleSetting = "BackendProductionTitleId";

    // ---- class-level state -------------------------------------------------------------------
    static std::array<bool, 11> GUIStateMap;
    // No flag was set as of the last toggle.
    static bool GUIStateMapShortcut;
    // Screen pixels, origin top-left. Until the frame lays out, the legacy area is the 640-pixel
    // reference layout the legacy sizes scale from.
    static engine::Rect MainGUIArea;
    static engine::Rect UpperThirdLocation;
    static engine::Rect MiddleThirdLocation;
    static engine::Rect TouchClickLocation;

    // ---- per frame ---------------------------------------------------------------------------
    GUIMethod currentGUIMethod;
    GUIview currentView = GUIview::defaultGUI;
    // The first button of the old bottom bar and the square icon area inside it; the inventory
    // pops start from that icon.
    engine::Rect baseButton1Loc, baseButton1_imgLoc;
    engine::Rect MenuSwipeRect;
    bool couldBeSwipe = false;
    engine::Vector2 swipeStartPos;
    float swipeStartTime = 0;  // game seconds
    float vertSwipeZone = 0, swipeMinDistance = 0, maxSwipeTime = 0.5f;
    float GlowAlphaLerp = 0;
    float GlowLerpDirection = 1;
    bool isNonProdPlayfab = false;
    std::string nonprodpf;
    engine::Rect nonProdRect;
    engine::GUIStyle NonProdPFStyle;

    // ---- views -------------------------------------------------------------------------------
    // Puts the layer back on its default view; features call it after they close something.
    void returnToDefaultGUI();
    // In landscape a switch to the default view is ignored; otherwise a change of view clicks.
    void switchToGUI(GUIview view);
    // True on the default view, and always in landscape.
    bool isDefaultGUI() const;
    GUIview GetCurrentView() const { return GUIview::defaultGUI; }

    // ---- the busy map ------------------------------------------------------------------------
    static bool GetGUIState(GUIState state);
    static void ToggleGUIState(GUIState state, bool active);
    // Every flag off; the shortcut keeps its value.
    static void ClearGUIState();
    static bool IsGUIStateClean();
    static bool IsGUIinteractable();

    // ---- layout ------------------------------------------------------------------------------
    void WindowScaled();
    void runScreenCalculations();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnGUI() override;

    // The class-level state as a fresh process has it.
    static void ResetForTests();

protected:
    bool WantsUpdate() const override { return true; }

private:
    void DrawDefaultGUI() {}
    void SwipeDetection();
    void swipeChangeGUI(bool isRight);
    void GlowPulse();
    void Subscribe(bool on);
};
