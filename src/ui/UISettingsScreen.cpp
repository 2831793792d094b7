// The settings tab. Every flip stores its setting at once (saved with the next save of the player
// state) and clicks; the shadows and the battery saver also apply their setting.
#include "ui/UISettingsScreen.h"

#include <memory>
#include <string>

#include "backend/DeviceSyncPopup.h"
#include "backend/PFCloudSave.h"
#include "core/AudioManager.h"
#include "core/GameLogic.h"
#include "core/CoroutineUtility.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "fx/MasterLightScript.h"
#include "save/SaveSystem.h"
#include "services/ResolutionController.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataSettings.h"
#include "ui/GUIextensions.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabArrowIndicator.h"

using engine::Color;
using Label = ResourceManager::AudioLabel;

namespace {

// A missing object is skipped, and so is one already in the wanted state, so a refresh that
// changes nothing makes no SetActive call.
void Show(engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

// White is written as well as the selected colour, so a label loses its old mark only if it is
// passed here again. The callers below therefore pass all three labels of a group on every change.
void Highlight(engine::Text* label, bool selected) {
    if (label) label->color = selected ? UITabArrowIndicator::kSelectedColor : Color::White();
}

} // namespace

// ---- lifecycle ----

void UISettingsScreen::Activate() {
    UISubcanvas::Activate();
    // Both notification panels start closed on each activation, whatever state they were left in.
    HidePanels();
    InitHighlightStates();
    RefreshDeviceSyncState();
}

void UISettingsScreen::Deactivate() {
    UISubcanvas::Deactivate();
    HidePanels();
}

void UISettingsScreen::HidePanels() {
    Show(notifRoot.get(), false);
    Show(iosRenableNotifRoot.get(), false);
}

// ---- refreshing ----

void UISettingsScreen::InitHighlightStates() {
    // Each highlight is set from the stored value and not toggled, so this can run any number of
    // times and in any state of the tab.
    Show(audioHighlight.get(), GameData::audioEnabled);
    // The switch means that block sounds are on.
    Show(audioBlockBreakHighlight.get(), !GameData::audioBlockBreakDisabled);
    Show(vibrateBlockBreakHighlight.get(), GameData::vibrateEnabled);
    Show(vibrateOnCreepHighlight.get(), GameData::vibrateCreepEnabled);
    Show(graphicShadowHighlight.get(), GameData::shadowsEnabled);
    Show(batterySaverHighlight.get(), GameData::batterySaverEnabled);
    // These two switches mean that the animation is off.
    Show(blockBreakHighlight.get(), GameData::isBlockBreakDisabled);
    Show(pickSwingHighlight.get(), GameData::isPickSwingDisabled);
    // Fullscreen is read from the engine because ToggleFullscreen keeps no copy of it in GameData.
    Show(fullscreenHighlight.get(), engine::Screen::fullScreen);
    SetGraphicHighlight();
    SetResolutionHighlight();
    Show(chestNotifHighlight.get(), GameData::chestNotifEnabled);
    Show(hopperNotifHighlight.get(), GameData::hopperNotifEnabled);
    Show(bossNotifHighlight.get(), GameData::bossNotifEnabled);
    Show(abilityNotifHighlight.get(), GameData::abilityNotifEnabled);
    Show(furnaceNotifHighlight.get(), GameData::furnaceNotifEnabled);
    UpdateVolumeSlider();
}

void UISettingsScreen::SetGraphicHighlight() {
    // The numbers match those SetGraphicsLow, SetGraphicsMed and SetGraphicsHigh pass on. With any
    // other stored level all three labels turn white.
    Highlight(lowGraphicText.get(), GameData::gfxQualitySetting == 0);
    Highlight(medGraphicText.get(), GameData::gfxQualitySetting == 1);
    Highlight(highGraphicText.get(), GameData::gfxQualitySetting == 2);
}

void UISettingsScreen::SetResolutionHighlight() {
    using Size = ResolutionController::ResolutionSize;
    // The labels follow what the controller holds, not the size that was asked for, so
    // SetResolution must call the controller before it calls this.
    Highlight(lowResolutionText.get(), ResolutionController::CurrentResolution == Size::Low);
    Highlight(medResolutionText.get(), ResolutionController::CurrentResolution == Size::Medium);
    Highlight(highResolutionText.get(), ResolutionController::CurrentResolution == Size::High);
}

void UISettingsScreen::UpdateVolumeSlider() {
    engine::Slider* slider = volumeSlider.get();
    if (!slider) return;
    // The slider is hidden while audio is off, but its value is still written below, so it is
    // right when it appears again.
    Show(slider->gameObject(), GameData::audioEnabled);
    // Setting the value without notifying keeps a refresh from coming back through VolumeChanged
    // as if the player had moved the slider.
    slider->SetValueWithoutNotify(GameData::audioVolume);
}

void UISettingsScreen::RefreshDeviceSyncState() {
    // Both objects hang on the same flag with opposite signs, so the button and the text are never
    // both asked to show.
    Show(deviceSyncButton.get(), !GameData::accountSyncedFB);
    Show(deviceSyncOnText.get(), GameData::accountSyncedFB);
}

// ---- switches ----

void UISettingsScreen::ToggleSettingWithClick(bool& setting, bool newValue) {
    // The reference is bound to the GameData field itself, so this assignment is the whole storing
    // step and the callers need no write of their own.
    setting = newValue;
    AudioManager::Play(Label::TabClick);
}

void UISettingsScreen::Flip(bool& setting) { ToggleSettingWithClick(setting, !setting); }

void UISettingsScreen::ToggleAudio() {
    // This reads the flag before the next line flips it, so the order matters. With audio on at
    // volume 0.4, the first tap gives volume 0 and off; the second gives volume 1 and on, and the
    // 0.4 is gone.
    engine::AudioListener::volume = GameData::audioEnabled ? 0.0f : 1.0f;
    GameData::audioEnabled = !GameData::audioEnabled;
    // Switching back on restores full volume, whatever the slider held.
    GameData::audioVolume = engine::AudioListener::volume;
    // Comes after both writes, since the slider takes its visibility from audioEnabled and its
    // position from audioVolume.
    UpdateVolumeSlider();
    AudioManager::Play(Label::TabClick);
}

void UISettingsScreen::VolumeChanged(float value) {
    // The listener and the stored volume change together, while audioEnabled stays as it is:
    // dragging to 0 leaves the switch on and the slider visible.
    engine::AudioListener::volume = value;
    GameData::audioVolume = value;
}

void UISettingsScreen::ToggleAudioBlockBreak() { Flip(GameData::audioBlockBreakDisabled); }
void UISettingsScreen::ToggleVibrate() { Flip(GameData::vibrateEnabled); }
void UISettingsScreen::ToggleCreepVibrate() { Flip(GameData::vibrateCreepEnabled); }

void UISettingsScreen::ToggleShadows() {
    // The new state is worked out once and given to both the light and the setting, so the two
    // agree. Without a light the setting is still stored.
    const bool on = !GameData::shadowsEnabled;
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->SetShadows(on);
    ToggleSettingWithClick(GameData::shadowsEnabled, on);
}

void UISettingsScreen::ToggleBatterySaver() {
    Flip(GameData::batterySaverEnabled);
    // The call takes no argument, so the new choice must already be stored by the Flip above when
    // it runs.
    GameData::UpdateFrameRate();
}

void UISettingsScreen::ToggleBreakAnimation() { Flip(GameData::isBlockBreakDisabled); }
void UISettingsScreen::TogglePickaxeSwingAnimation() { Flip(GameData::isPickSwingDisabled); }
void UISettingsScreen::ToggleChestNotify() { Flip(GameData::chestNotifEnabled); }
void UISettingsScreen::ToggleHopperNotify() { Flip(GameData::hopperNotifEnabled); }
void UISettingsScreen::ToggleBossNotify() { Flip(GameData::bossNotifEnabled); }
void UISettingsScreen::ToggleAbilityNotif() { Flip(GameData::abilityNotifEnabled); }
void UISettingsScreen::ToggleFurnaceNotify() { Flip(GameData::furnaceNotifEnabled); }

void UISettingsScreen::ToggleFullscreen() { engine::Screen::SetResolution(0, 0, !engine::Screen::fullScreen); }

void UISettingsScreen::ToggleHorizontalMode() { ResolutionController::ToggleOrientation(); }

// ---- levels ----

void UISettingsScreen::SetResolution(int32_t size) {
    // The cast checks no range; the three callers below pass only the enum's own values.
    ResolutionController::SetResolution(static_cast<ResolutionController::ResolutionSize>(size));
    SetResolutionHighlight();
    AudioManager::Play(Label::TabClick);
}
void UISettingsScreen::SetResolutionLow() { SetResolution(static_cast<int32_t>(ResolutionController::ResolutionSize::Low)); }
void UISettingsScreen::SetResolutionMedium() {
    SetResolution(static_cast<int32_t>(ResolutionController::ResolutionSize::Medium));
}
void UISettingsScreen::SetResolutionHigh() { SetResolution(static_cast<int32_t>(ResolutionController::ResolutionSize::High)); }

void UISettingsScreen::SetGraphics(int32_t level) {
    // The level goes to GameData first because the labels are redrawn from gfxQualitySetting, not
    // from the argument.
    GameData::SetGFXQualityLevel(level, true);
    SetGraphicHighlight();
    AudioManager::Play(Label::TabClick);
}
void UISettingsScreen::SetGraphicsLow() { SetGraphics(0); }
void UISettingsScreen::SetGraphicsMed() { SetGraphics(1); }
void UISettingsScreen::SetGraphicsHigh() { SetGraphics(2); }

// ---- the other buttons ----

void UISettingsScreen::BvxCodesAction() {
    AudioManager::Play(Label::TabClick);
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return;
    // Outside landscape the main screen is shown first and the code popup after it; in landscape
    // the popup is shown directly. Swapping the two calls would make the main screen the last one
    // shown.
    if (!GUIextensions::IsLandscape) screens->Show(ScreenNames::Main);
    screens->Show(kRedeemCodePopup);
}

void UISettingsScreen::DeviceSync() {
    // The two steps don't depend on each other: without a popup controller the screens still go
    // back to the root.
    if (PopupViewController* popups = PopupViewController::Find()) popups->ShowPopup(std::make_shared<DeviceSyncPopup>(), false);
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
}

void UISettingsScreen::ManualSave() {
    if (engine::Button* button = manualSaveBtn.get()) {
        // Locked before the save starts, so a second tap can't start another one during the wait.
        button->interactable = false;
        // Unlocked from the root object, which outlives the tab (its own routines stop with it).
        engine::Handle<engine::Button> unlock(button);
        // The closure keeps its own copy of the handle, as the local one is gone when the timer
        // ends. The handle is tested then, because the button may have been destroyed in the
        // meantime.
        auto release = [unlock] {
            if (unlock) unlock->interactable = true;
        };
        // Without a GameLogic the tab runs the same wait itself, so the button still gets its
        // unlock timer.
        if (GameLogic* root = GameLogic::Instance()) root->StartCoroutineWithDelay(release, kManualSaveLockSeconds);
        else StartCoroutine(CoroutineUtility::SimpleTimer(kManualSaveLockSeconds, release));
    }
    // The popup tells how the local write ended, once it has; it claims nothing of the cloud copy.
    SaveSystem::Save(engine::Application::PersistentDataPath(), false, [](const SaveSystem::SaveOutcome& outcome) {
        // The callback captures nothing and uses only constants and a static call, so it doesn't
        // need the tab to be still there when the outcome arrives. A failure also plays the error
        // sound.
        if (outcome.written) UISimplePopup::CreatePopup(kSaveTitle, kSaveSuccess, false, nullptr);
        else UISimplePopup::CreatePopup(kSaveTitle, kSaveFailed, true, nullptr);
    });
    // Nothing here looks at the local outcome first, so the cloud save is attempted even when the
    // local write fails.
    PFCloudSave::AttemptSaveWithoutDelay(false);
}

// Only opens the panel; HidePanels closes it again, at the latest when the tab is deactivated.
void UISettingsScreen::NotifConfigMenu() { Show(notifRoot.get(), true); }

void UISettingsScreen::OpenIOSPushSettings() { HidePanels(); }
