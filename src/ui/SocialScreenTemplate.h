#pragma once
// "UI/Screens/SocialScreen", the menu of the HUD's settings button, built in code with
// placeholder looks: a tabbed window whose first tab is the settings (UISettingsScreen) and whose
// second is the social tab (UISocialTab, built by services).
//   "SettingsTab"   the switches "Switch<Name>" (each with its "Highlight"), the volume slider
//                   "VolumeSlider", the level buttons "Graphics<Low|Med|High>" and
//                   "Resolution<Low|Med|High>", the buttons "NotifButton", "DeviceSyncButton" (or
//                   the text "DeviceSyncOn"), "CodeButton", "ManualSaveButton"; the info buttons
//                   "Info<Name>" with their bubbles "Bubble<Name>"; the panels "NotifRoot" and
//                   "IOSRenableNotifRoot".
class SocialScreenTemplate {
public:
    static void Register();
};
