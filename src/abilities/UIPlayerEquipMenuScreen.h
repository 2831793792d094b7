#pragma once
// The player equipment menu, the screen "PlayerEquipMenu": a tabbed window of abilities (0), the
// skill trees (1), the artifacts (2) and the runic machine (3). Each time its panel activates it
// closes the tabs the player may not use yet.
#include <functional>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UISubcanvas.h"

class RunicMachineAvailablePip;
class UIArtifactTab;
class UITabArrowIndicator;
class UITabbedWindow;

class UIPlayerEquipMenuScreen : public UISubcanvas {
public:
    static constexpr int kTabCount = 4;
    static constexpr int kSkillTabIndex = 1;

    engine::Handle<UITabArrowIndicator> tabArrowController;
    engine::Handle<UITabbedWindow> tabWindowController;
    // The runic machine's pip on its tab button, looked at again on every activation.
    engine::Handle<RunicMachineAvailablePip> runicMachinePip;
    // Laid over the skill tab while the skill tree is closed.
    engine::Handle<engine::GameObject> SkillTreeFTECover;
    // Asked whether the player may open it yet.
    engine::Handle<UIArtifactTab> artifactTab;

    void Activate() override;
    void CheckFTEConditions();

    static void RegisterTemplate();

private:
    static engine::Routine AtEndOfFrame(std::function<void()> then);
};
