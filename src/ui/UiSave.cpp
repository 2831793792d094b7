// The screens' share of loading a save.
#include "ui/UiSave.h"

#include "save/EncryptPrefs.h"
#include "ui/mainGUI.h"

void UiSave::RestoreConverted(const EncryptPrefs&, bool, HookPhase phase) {
    if (phase == HookPhase::After) mainGUI::ClearGUIState();
}
