/*
 * Runs the legacy layer's frame: Start builds the notice's style, lays out the rectangles and
 * subscribes to the rescale events, which lead through WindowScaled to a new layout. Update uses
 * the swipe band and limits from that layout and advances the glow; OnGUI draws the notice and
 * calls the current view's method. The busy map is static and works without a frame, with a
 * shortcut flag that spares most queries a scan while nothing is set.
 */
#include "ui/mainGUI.h"

#include <algorithm>
#include <cmath>

#include "backend/PFAuthController.h"
#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "pickaxes/PickaxeController.h"
#include "platform/service/BackendProtocol.h"
#include "services/ResolutionController.h"
#include "ui/GUIUtil.h"
#include "ui/GUI_pointsHUD.h"
#include "ui/GUIextensions.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {

constexpr Rect kReferenceArea{0, 0, 640, 1136};

float ScreenWMainGUI() { return static_cast<float>(Screen::width); }
float ScreenHMainGUI() { return static_cast<float>(Screen::height); }

} // namespace

std::array<bool, 11> mainGUI::GUIStateMap{};
bool mainGUI::GUIStateMapShortcut = true;
Rect mainGUI::MainGUIArea = kReferenceArea;
Rect mainGUI::UpperThirdLocation;
Rect mainGUI::MiddleThirdLocation;
Rect mainGUI::TouchClickLocation;

// The map is indexed by the enum's values, so a new GUIState member must come with a larger array.
static_assert(std::tuple_size_v<decltype(mainGUI::GUIStateMap)> == engine::EnumCount<mainGUI::GUIState>());

void mainGUI::ResetForTests() {
    GUIStateMap = {};
    GUIStateMapShortcut = true;
    MainGUIArea = kReferenceArea;
    UpperThirdLocation = MiddleThirdLocation = TouchClickLocation = {};
}

mainGUI* mainGUI::Find() {
    ResourceManager::Init();
    return ResourceManager::mainGUI.get();
}

// ---- lifecycle -------------------------------------------------------------------------------

void mainGUI::Start() {
    guiDepth = Depth(GUIdepths::baseLayer);
    NonProdPFStyle = GUIUtil::baseTextStyle;
    NonProdPFStyle.alignment = TextAlign::UpperCenter;
    NonProdPFStyle.clipping = false;  // the notice may overflow its rectangle
    NonProdPFStyle.textColor = {1, 0.92f, 0.016f, 1};
    // Only a starting value: runScreenCalculations, called next, replaces it with a size scaled
    // from the screen height.
    NonProdPFStyle.fontSize = 22;
    runScreenCalculations();
    currentView = GUIview::defaultGUI;
    currentGUIMethod = GUIMethod(this, &mainGUI::DrawDefaultGUI);
    Subscribe(true);
}

void mainGUI::OnDestroy() { Subscribe(false); }

void mainGUI::Subscribe(bool on) {
    const Action scaled(this, &mainGUI::WindowScaled);
    // Removing before adding keeps a repeated Subscribe(true) from running the layout twice per
    // event. OnDestroy relies on the same removal, so that the events do not call a destroyed
    // frame.
    GUIextensions::ScreenRescaled.Remove(scaled);
    ResolutionController::ResolutionChanged.Remove(scaled);
    if (!on) return;
    GUIextensions::ScreenRescaled.Add(scaled);
    ResolutionController::ResolutionChanged.Add(scaled);
}

// ---- views -----------------------------------------------------------------------------------

void mainGUI::returnToDefaultGUI() { switchToGUI(GUIview::defaultGUI); }

void mainGUI::switchToGUI(GUIview view) {
    if (GUIextensions::IsLandscape && view == GUIview::defaultGUI) return;
    if (currentView != view) AudioManager::Play(ResourceManager::AudioLabel::TabSmallClick);
    // The default view is the only one left: whatever was asked for, it becomes current.
    currentView = GUIview::defaultGUI;
    currentGUIMethod = GUIMethod(this, &mainGUI::DrawDefaultGUI);
}

bool mainGUI::isDefaultGUI() const { return currentView == GUIview::defaultGUI || GUIextensions::IsLandscape; }

// ---- the busy map ----------------------------------------------------------------------------

bool mainGUI::GetGUIState(GUIState state) { return GUIStateMap[static_cast<size_t>(state)]; }

void mainGUI::ToggleGUIState(GUIState state, bool active) {
    GUIStateMap[static_cast<size_t>(state)] = active;
    // Setting a flag settles the answer at once. Clearing one needs the scan, since others may
    // remain: with PickaxeAndChest and AdShow set, clearing AdShow leaves the shortcut false.
    GUIStateMapShortcut = active ? false : IsGUIStateClean();
}

void mainGUI::ClearGUIState() { GUIStateMap.fill(false); }

bool mainGUI::IsGUIStateClean() {
    return std::none_of(GUIStateMap.begin(), GUIStateMap.end(), [](bool set) { return set; });
}

bool mainGUI::IsGUIinteractable() {
    if (GUIStateMapShortcut) return true;
    if (GetGUIState(GUIState::PickaxeAndChest) || GetGUIState(GUIState::CloudOperation)) return false;
    // A false shortcut does not prove that a flag is set, because ClearGUIState empties the map
    // without touching it. The scan has the last word.
    return IsGUIStateClean();
}

// ---- layout ----------------------------------------------------------------------------------

void mainGUI::WindowScaled() {
    switchToGUI(GUIview::defaultGUI);
    runScreenCalculations();
    switchToGUI(GUIview::defaultGUI);
}

// The order matters: the other rectangles derive from MainGUIArea, the notice's place also from
// UpperThirdLocation, and the points display receives the finished TouchClickLocation.
void mainGUI::runScreenCalculations() {
    const bool landscape = GUIextensions::IsLandscape;
    const auto desiredW = static_cast<float>(GUIextensions::desiredWidth);
    const auto desiredH = static_cast<float>(GUIextensions::desiredHeight);
    const float SW = ScreenWMainGUI(), SH = ScreenHMainGUI();
    // In landscape the legacy area takes 40 % of the desired width: 400 of 1000.
    MainGUIArea = {0, 0, landscape ? desiredW * 0.4f : desiredW, desiredH};
    const float W = MainGUIArea.width, H = MainGUIArea.height;

    baseButton1Loc = {W / 3 * 0.2f, H * 0.8875f, W / 3 * 0.6f, H * 0.1f};
    // The icon area is the largest square that fits the button, centred in it. An area of 640 by
    // 1136 gives a button of 128 by 113.6 and so a square of 113.6.
    const float side = std::min(baseButton1Loc.width, baseButton1Loc.height);
    const Vector2 c = baseButton1Loc.center();
    baseButton1_imgLoc = {c.x - side / 2, c.y - side / 2, side, side};
    UpperThirdLocation = {0, 0, W, H * 0.15f};
    // Ends at 87.5 % of the height, just above the button, which starts at 88.75 %.
    MiddleThirdLocation = {0, H * 0.15f, W, H * 0.725f};
    // In landscape the legacy area is the left strip; taps land right of it.
    TouchClickLocation = landscape ? Rect{MainGUIArea.xMax(), MainGUIArea.y, SW - W, H} : MiddleThirdLocation;
    // Covers 18 % to 85.5 % of the height and so stays within the middle band on both sides.
    MenuSwipeRect = {0, H * 0.18f, W, H * 0.875f - H * 0.2f};
    nonProdRect = landscape ? Rect{MainGUIArea.xMax() + (SW - W) * 0.2f, UpperThirdLocation.yMax() + SH * 0.01f,
                                   (SW - W) * 0.6f, SH * 0.1f}
                            : Rect{SW * 0.2f, UpperThirdLocation.yMax() + SH * 0.01f, SW * 0.6f, SH * 0.3f};

    const std::string titleId = PFAuthController::TitleId();
    // The notice depends on the title differing from the stored setting, or from the built-in
    // title when nothing is stored.
    isNonProdPlayfab =
        titleId != PlayerPrefs::GetString(kProductionTitleSetting, platform::service::kDefaultTitleId);
    nonprodpf = "Not Production Playfab!\nUsing TitleID: " + (titleId.empty() ? std::string("null") : titleId);

    if (GUI_pointsHUD* points = GUI_pointsHUD::Instance.get()) points->SetupDimensions(TouchClickLocation);

    // The swipe limits follow the screen: at 640 by 1136 a finger may stray 170.4 pixels
    // vertically and must travel more than 64 sideways.
    vertSwipeZone = SH * 0.15f;
    swipeMinDistance = SW * 0.1f;
    maxSwipeTime = 0.5f;
    swipeStartPos = {0, 0};
    // Sizes are whole numbers, truncated.
    NonProdPFStyle.fontSize = std::trunc(SH / 1137.0f * 26.0f);
    // The watcher re-derives the legacy text size before it tells the frame, so in portrait that
    // size would still follow the old area; it follows the new one from here.
    GUIUtil::UpdateBaseTextStyleSize();
}

// ---- every frame -----------------------------------------------------------------------------

void mainGUI::Update() {
    SwipeDetection();
    GlowPulse();
}

void mainGUI::SwipeDetection() {
    if (Input::touchCount() <= 0) return;
    // Only the first finger is followed. Its events outside the band are skipped, so lifting it
    // out there changes no tab.
    const Touch touch = Input::GetTouch(0);
    // The band is tested against the touch as the input reports it (origin bottom-left), so on
    // the screen it lies a little higher than its rectangle: the band players' swipes know.
    if (!MenuSwipeRect.Contains(touch.position)) return;
    switch (touch.phase) {
        case TouchPhase::Began:
            couldBeSwipe = true;
            swipeStartPos = touch.position;
            swipeStartTime = Time::time;
            break;
        case TouchPhase::Moved:
            // Straying too far vertically rules the gesture out until the next touch begins, even
            // if the finger comes back.
            if (std::abs(touch.position.y - swipeStartPos.y) > vertSwipeZone) couldBeSwipe = false;
            break;
        case TouchPhase::Ended: {
            const float dx = touch.position.x - swipeStartPos.x;
            // All limits are strict. On a screen 1000 wide, 120 pixels in 0.3 seconds is a swipe;
            // exactly 100 pixels, or exactly half a second, is not.
            if (couldBeSwipe && Time::time - swipeStartTime < maxSwipeTime && std::abs(dx) > swipeMinDistance)
                swipeChangeGUI(dx > 0);
            break;
        }
        case TouchPhase::Stationary:
        case TouchPhase::Canceled:
            break;
    }
}

void mainGUI::swipeChangeGUI(bool isRight) {
    // An open popup keeps the tabs behind it from changing.
    if (const PopupViewController* popups = PopupViewController::Find(); popups && popups->PopupActive()) return;
    // A finger moved to the left brings the next tab, to the right the previous one.
    if (UIScreenManager* manager = UIScreenManager::Instance.get()) manager->HandleSwipe(isRight ? -1 : 1);
}

// Moves the alpha up and down between zero and maxAlpha, one way taking pickaxeGlowAniDuration
// seconds. With a maximum of 0.8, a duration of 2 and a frame of 0.1 seconds, the step is 0.04.
// The direction turns only on the frame after a limit is reached, so the value can pass either end
// by up to one step.
void mainGUI::GlowPulse() {
    const float maxAlpha = PickaxeController::pickaxeGlowMaxAlpha;
    if (GlowAlphaLerp >= maxAlpha && GlowLerpDirection == 1) GlowLerpDirection = -1;
    else if (GlowAlphaLerp <= 0) GlowLerpDirection = 1;
    GlowAlphaLerp += maxAlpha / PickaxeController::pickaxeGlowAniDuration * Time::deltaTime * GlowLerpDirection;
}

// ---- drawing ---------------------------------------------------------------------------------

void mainGUI::OnGUI() {
    // Set before the drawing below so that the notice and the view share the base layer's depth.
    Gui::depth = Depth(GUIdepths::baseLayer);
    if (isNonProdPlayfab) Gui::Label(nonProdRect, nonprodpf, NonProdPFStyle);
    // Empty until Start or a view switch assigns it.
    if (currentGUIMethod) currentGUIMethod();
}
