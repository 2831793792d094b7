#pragma once
// The settings screen, opened by the HUD's settings button. Only its account rows exist yet: the
// sync button, which shows the device-sync popup and takes the screen stack back to the root, and
// the manual save, which sends a cloud copy at once. Main thread.
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"

class UISettingsScreen : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::SocialScreen;

    void DeviceSync();
    void ManualSave();

    static void RegisterTemplate();
};
