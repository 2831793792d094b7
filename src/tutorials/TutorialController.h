#pragma once
// The first-time tutorials in their one order, their completion flags and the feature gates. The
// flags are the player state's (GameData::tutorialsCompleted, saved with it) and this is the only
// place that says what a flag means. The gates hold no state: they read the biome
// unlocks, the prestige level and the flags. The scene component starts the first unfinished
// tutorial once per start of the main scene.
#include <functional>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"
#include "tutorials/TutorialType.h"

class TutorialController : public engine::Component {
public:
    static engine::SingleInstance<TutorialController> _instance;
    static TutorialController* Instance() { return _instance.get(); }

    // Raised after every MarkTutorialComplete.
    static inline engine::Event<> OnTutorialStateChange;

    // The order in which a new player meets the tutorials; each one creates the next when it
    // completes, and this list restores the order after a restart.
    static const std::vector<TutorialType> FTElist;

    // True while the tutorial is not completed.
    static bool IsTutorialEnabled(TutorialType tutorial);
    // Sets its flag (saved with the next regular save) and raises OnTutorialStateChange, also
    // when the flag was set already.
    static void MarkTutorialComplete(TutorialType tutorial);
    // Shows that tutorial (forced for all but the swing tutorial); a value without one does nothing.
    static void CreateTutorial(TutorialType tutorial);
    // Gives way to an unfinished tutorial ahead of the given one in the order: creates the first
    // such and answers true; false when the walk reaches the given one first.
    static bool CheckAndCreateIncompleteTutBefore(TutorialType tutorial);
    // Creates the first unfinished tutorial of the order, if any; only that one is tried.
    static void CheckForIncompleteFTE();
    // Every tutorial of the order is completed.
    static bool IsFTEComplete();
    // Marks every tutorial of the order complete, one at a time in the order; the hints outside
    // the order keep their flags.
    static void _DebugMarkFTEComplete();

    // ---- feature gates ----
    // Past the first biome, after a prestige, or once the tutorials before the tree are done.
    static bool SkillTreeEnabled();
    // Past the first biome, after a prestige, or once the swing, buy, fire and ability tutorials
    // are done.
    static bool BossEnabled();
    // Past the first biome or after a prestige.
    static bool ShouldShowPPSBoost();
    // Normal chests are open once a biome past the first is unlocked or after a prestige.
    static bool ShouldOpenNormalChests();
    // Chests are found by mining once the third biome is unlocked or after a prestige.
    static bool ChestDiscoveryEnabled();
    // The furnace opens once a biome past the first is unlocked or after a prestige.
    static bool FurnaceEnabled();
    // A boss fight about to start (a summon of any kind, a rush) before the player has had the
    // boss tutorial: the tutorial comes first and starts the fight itself once it has been read.
    // True when it took the fight; false when the tutorial is done, or is the one leading.
    static bool HoldForBossTutorial(std::function<void()> fight);

    // The saved flag.
    static bool SavedAsComplete(TutorialType tutorial);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnMainSceneStart();
};
