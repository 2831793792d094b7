#pragma once
// The player equipment menu, the screen "PlayerEquipMenu": a tabbed window of abilities (0), the
// skill trees (1), the artifacts (2) and the runic machine (3). Each time its panel activates it
// closes the tabs the player may not use yet. Only the runic machine's gate is built; the
// ability, skill and artifact tabs are empty panels until they arrive.
#include "engine/Object.h"
#include "ui/UISubcanvas.h"

class RunicMachineAvailablePip;
class UITabArrowIndicator;
class UITabbedWindow;

class UIPlayerEquipMenuScreen : public UISubcanvas {
public:
    static constexpr int kTabCount = 4;

    engine::Handle<UITabArrowIndicator> tabArrowController;
    engine::Handle<UITabbedWindow> tabWindowController;
    // The runic machine's pip on its tab button, looked at again on every activation.
    engine::Handle<RunicMachineAvailablePip> runicMachinePip;

    void Activate() override;
    void CheckFTEConditions();

    static void RegisterTemplate();
};
