#pragma once
// The first-time tutorials' completion flags and the feature gates. The flags are the player
// state's (GameData::tutorialsCompleted, saved with it); a tutorial whose own code is built reads
// its flag, while the scripted tutorials that are not built yet count as complete (tests can mark
// one pending), so that nothing waits for them. The gates follow from the flags and from the biome
// and prestige rules, and what the game reset asks of the tutorials is only noted.
#include <set>

#include "engine/Delegate.h"
#include "tutorials/TutorialType.h"

class TutorialController {
public:
    static void _DebugMarkFTEComplete();

    // Raised after every MarkTutorialComplete.
    static inline engine::Event<> OnTutorialStateChange;

    // True while the tutorial is not completed.
    static bool IsTutorialEnabled(TutorialType tutorial);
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

    // Sets its flag (saved with the next regular save) and raises OnTutorialStateChange, also
    // when the flag was set already.
    static void MarkTutorialComplete(TutorialType tutorial);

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
