// The screens' share of loading a save.
#include "ui/UiSave.h"

#include "ui/UIScreenManager.h"
#include "ui/mainGUI.h"

void UiSave::RestoreConverted(const EncryptPrefs&, bool, HookPhase phase) {
    // The phase decides alone: outside After the busy flags stay as they are, and the record is
    // not read.
    if (phase == HookPhase::After) mainGUI::ClearGUIState();
}

void UiSave::ResetPrestige(HookPhase phase) {
    if (phase != HookPhase::After) return;
    // Either object may be absent; the other is still reset.
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
    if (mainGUI* frame = mainGUI::Find()) frame->returnToDefaultGUI();
}
