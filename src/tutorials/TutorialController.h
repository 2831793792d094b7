#pragma once
// The first-time tutorials. Not built yet: every tutorial counts as complete (tests can mark one
// pending), the feature gates follow from that and from the biome and prestige rules, and what
// the game reset asks of them is only noted.
#include <set>

#include "tutorials/TutorialType.h"

class TutorialController {
public:
    static void _DebugMarkFTEComplete();

    // True while the tutorial is not completed.
    static bool IsTutorialEnabled(TutorialType tutorial) { return pendingForTests.contains(tutorial); }
    // Past the first biome, after a prestige, or once the tutorials before the tree are done.
    static bool SkillTreeEnabled();
    // The boss gate: past the first biome, after a prestige, or once the swing, buy, fire and
    // ability tutorials are done.
    static bool BossEnabled();
    // Past the first biome or after a prestige.
    static bool ShouldShowPPSBoost();
    // Normal chests are open once a biome past the first is unlocked or after a prestige.
    static bool ShouldOpenNormalChests();
    // Chests are found by mining once the third biome is unlocked or after a prestige.
    static bool ChestDiscoveryEnabled();
    // The furnace opens once a biome past the first is unlocked or after a prestige.
    static bool FurnaceEnabled();

    static void MarkTutorialComplete(TutorialType tutorial) { pendingForTests.erase(tutorial); }

    static inline std::set<TutorialType> pendingForTests{};
};

class PickaxeUpgradeTutorial {
public:
    // Offers the pickaxe-upgrade tutorial; false when it is not shown.
    static bool CreateTutorial(bool force);
};

class FTETutorial_1 {
public:
    static void CreateTutorial();
};
