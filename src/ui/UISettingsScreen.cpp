#include "ui/UISettingsScreen.h"

#include <memory>

#include "backend/DeviceSyncPopup.h"
#include "backend/PFCloudSave.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {

GameObject* BuildScreen(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::SocialScreen);
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 60, 460, 420);
    box->GetComponent<Image>()->color = {0.16f, 0.17f, 0.22f, 1};
    GameObject* title = ScreenTemplates::Label(box->transform(), "Title", "UI_MENUS/HUD_SETTINGS", 32);
    RectTransform* tr = RectOf(title);
    tr->anchorMin = {0, 1};
    tr->pivot = {0.5f, 1};
    tr->sizeDelta = {-40, 60};
    tr->anchoredPosition = {0, -24};
    GameObject* sync = ScreenTemplates::ButtonWithLabel(box->transform(), "DeviceSyncButton", "UI_MENUS/SETTINGS_DEVICESYNC",
                                                        0, 40, 380, 80);
    sync->GetComponent<Image>()->color = {0x3B / 255.0f, 0x59 / 255.0f, 0x98 / 255.0f, 1};
    GameObject* save = ScreenTemplates::ButtonWithLabel(box->transform(), "ManualSaveButton", "UI_MENUS/SETTINGS_MANUALSAVE",
                                                        0, -70, 380, 80);
    save->GetComponent<Image>()->color = {0.22f, 0.56f, 0.32f, 1};

    auto* screen = root->AddComponent<UISettingsScreen>();
    sync->GetComponent<Button>()->onClick.Add(Action(screen, &UISettingsScreen::DeviceSync));
    save->GetComponent<Button>()->onClick.Add(Action(screen, &UISettingsScreen::ManualSave));
    return root;
}

} // namespace

void UISettingsScreen::DeviceSync() {
    if (PopupViewController* queue = PopupViewController::Find()) queue->ShowPopup(std::make_shared<DeviceSyncPopup>(), false);
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
}

void UISettingsScreen::ManualSave() { PFCloudSave::AttemptSaveWithoutDelay(false); }

void UISettingsScreen::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::SocialScreen), BuildScreen);
}
