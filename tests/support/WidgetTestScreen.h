#pragma once
// "WidgetTestScreen", a small tabbed screen built from the screen widget kit the way a subsystem's
// screen template is, for the tests of the tabs and of the window:
//   "TabBar"     three tab buttons "Tab0".."Tab2" with the sliding "Arrow" (UITabArrowIndicator)
//   "Panel0"     a progress bar "Bar" (UIBarFill, 60 %)
//   "Panel1"     a countdown "Countdown" (UITextCountdownHelper); a panel with its own sub-canvas
//   "Panel2"     a button "PopButton" that pops (UIPopColorAnimation) when tapped
// The screen's root carries the default screen animation, so hiding keeps the instance.
namespace tw::test {

inline constexpr const char* kWidgetTestScreen = "WidgetTestScreen";

// Registers the template under the screens' folder (again after a reset of the resources).
void RegisterWidgetTestScreen();

} // namespace tw::test
