/*
 * Shows or hides one object by the runic machine's state and forwards two button presses, to the
 * plugin controller and to a tab of the equipment menu.
 */
#include "store/UIOfferwallHelper.h"

#include "items/UIRunicMachineTab.h"
#include "services/PluginController.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

void UIOfferwallHelper::CheckEnabledTrigger() {
    engine::GameObject* target = TriggerEnabledObject.get();
    if (!target) return;
    const bool open = UIRunicMachineTab::CheckForRunicMachineEnabled();
    // SetActive is called only on a real change, so repeated checks do not toggle the target.
    if (target->activeSelf() != open) target->SetActive(open);
}

void UIOfferwallHelper::ShowOfferwall() { PluginController::ShowOfferwall(); }

void UIOfferwallHelper::ShowRueMenu() {
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return;
    screens->Show(ScreenNames::PlayerEquipMenu);
    if (auto* tabs = screens->GetScreenComponent<UITabbedWindow>()) tabs->ShowTabIndex(kRuneMenuTab);
}
