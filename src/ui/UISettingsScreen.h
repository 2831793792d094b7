#pragma once
// The settings tab of "SocialScreen": it flips the player's settings (kept in GameData and saved
// with it), chooses the resolution and graphics levels, opens the notification options, the
// device sync and the code entry, and saves the game on request. Each activation rebuilds its
// switches from the settings; the template's switches show their own new state after a tap
// (RefreshSwitch), the level labels are redrawn by their operations.
#include <cstdint>

#include "engine/Object.h"
#include "ui/UISubcanvas.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
} // namespace engine

class UISettingsScreen : public UISubcanvas {
public:
    static constexpr float kManualSaveLockSeconds = 10.0f;
    static constexpr const char* kSaveTitle = "UI_MENUS/SETTINGS_SAVE_GAME";
    static constexpr const char* kSaveSuccess = "UI_MENUS/SETTINGS_SAVE_GAME_SUCCESS";
    static constexpr const char* kSaveFailed = "UI_MENUS/SETTINGS_SAVE_GAME_FAILED";
    static constexpr const char* kRedeemCodePopup = "RedeemCodePopup";

    // Switch highlights: shown while their setting reads as on.
    engine::Handle<engine::GameObject> audioHighlight, audioBlockBreakHighlight, vibrateBlockBreakHighlight,
        vibrateOnCreepHighlight, graphicShadowHighlight, batterySaverHighlight, blockBreakHighlight, pickSwingHighlight,
        fullscreenHighlight, chestNotifHighlight, hopperNotifHighlight, bossNotifHighlight, abilityNotifHighlight,
        furnaceNotifHighlight;
    // Level labels: yellow when selected, else white.
    engine::Handle<engine::Text> lowGraphicText, medGraphicText, highGraphicText, lowResolutionText, medResolutionText,
        highResolutionText;
    engine::Handle<engine::GameObject> deviceSyncButton, deviceSyncOnText;
    engine::Handle<engine::Slider> volumeSlider;
    engine::Handle<engine::Button> manualSaveBtn;
    engine::Handle<engine::GameObject> notifRoot, iosRenableNotifRoot;

    // ---- the tab's buttons and slider ----
    void ToggleAudio();
    void VolumeChanged(float value);
    void ToggleAudioBlockBreak();
    void ToggleVibrate();
    void ToggleCreepVibrate();
    void ToggleShadows();
    void ToggleBatterySaver();
    void ToggleBreakAnimation();
    void TogglePickaxeSwingAnimation();
    void ToggleChestNotify();
    void ToggleHopperNotify();
    void ToggleBossNotify();
    void ToggleAbilityNotif();
    void ToggleFurnaceNotify();
    void ToggleFullscreen();
    void ToggleHorizontalMode();
    void SetResolutionLow();
    void SetResolutionMedium();
    void SetResolutionHigh();
    void SetGraphicsLow();
    void SetGraphicsMed();
    void SetGraphicsHigh();
    void BvxCodesAction();
    void DeviceSync();
    // Locks the button for 10 s of game time, saves locally and sends the cloud copy; the popup
    // says whether the local write succeeded, once it has ended.
    void ManualSave();
    void NotifConfigMenu();
    void OpenIOSPushSettings();

    void Activate() override;
    void Deactivate() override;

    // Refreshing, in the order of the tab.
    void InitHighlightStates();
    void SetGraphicHighlight();
    void SetResolutionHighlight();
    void UpdateVolumeSlider();
    void RefreshDeviceSyncState();

private:
    void ToggleSettingWithClick(bool& setting, bool newValue);
    void Flip(bool& setting);
    void SetGraphics(int32_t level);
    void SetResolution(int32_t size);  // a ResolutionController::ResolutionSize
    void HidePanels();
};
